/*
 * Answers questions about payment kinds from one constant table, which the other functions index
 * or scan and which is the only state. Captions are stored there untranslated and looked up in the
 * catalogs on each call, so they follow a change of language.
 */
#include "payment_kinds.h"

#include <QCoreApplication>

#include <QStringList>

namespace {

// The payment kinds: the context of these texts in the catalogs.
struct PaymentKindText {
    Q_DECLARE_TR_FUNCTIONS(PaymentKindText)
};

}  // namespace


const std::array<PaymentKindWords, 3>& PaymentKinds()
{
    // The context given to QT_TRANSLATE_NOOP has to match PaymentKindText, or PaymentKindCaption
    // finds no translation.
    static const std::array<PaymentKindWords, 3> kinds{{
        {PaymentKind::Cash, "cash", QT_TRANSLATE_NOOP("PaymentKindText", "Во готово")},
        {PaymentKind::Invoice, "invoice", QT_TRANSLATE_NOOP("PaymentKindText", "Фактура/Картичка")},
        {PaymentKind::Card, "card", QT_TRANSLATE_NOOP("PaymentKindText", "Платежна картичка")},
    }};
    return kinds;
}

QString PaymentKindCaption(const PaymentKindWords& kind) { return PaymentKindText::tr(kind.caption); }

PaymentKind PaymentKindAt(int index)
{
    // The bounds are tested before the array is read, so 3 gives cash just as -1 does.
    return index >= 0 && index < int(PaymentKinds().size()) ? PaymentKinds()[size_t(index)].kind : PaymentKind::Cash;
}

QString PaymentKindName(PaymentKind kind)
{
    for (const PaymentKindWords& words : PaymentKinds()) {
        if (words.kind == kind)
            return QString::fromLatin1(words.name);
    }
    return {};
}

std::optional<PaymentKind> PaymentKindNamed(const QString& name)
{
    for (const PaymentKindWords& words : PaymentKinds()) {
        if (name == QLatin1String(words.name))
            return words.kind;
    }
    return std::nullopt;
}

QString UnknownPaymentKindText(const QString& name)
{
    QStringList names;
    for (const PaymentKindWords& words : PaymentKinds())
        names << QString::fromLatin1(words.name);
    const QString last = names.takeLast();
    // One arg() call fills all the places in a single pass, so a "%2" typed as the name is shown
    // as typed.
    return PaymentKindText::tr("Начинот на плаќање „%1“ не е %2 или %3.").arg(name, names.join(QStringLiteral(", ")), last);
}
