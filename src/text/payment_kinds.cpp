/*
 * One fixed table serves the lookups by position, kind and name and supplies the names in the
 * refusal text, so its row order is also the index order.
 */
#include "payment_kinds.h"

#include <QStringList>

const std::array<PaymentKindWords, 3>& PaymentKinds()
{
    static const std::array<PaymentKindWords, 3> kinds{{
        {PaymentKind::Cash, "cash", "Во готово", "Cash"},
        {PaymentKind::Invoice, "invoice", "Фактура/Картичка", "Credit Card"},
        {PaymentKind::Card, "card", "Платежна картичка", "Other"},
    }};
    return kinds;
}

PaymentKind PaymentKindAt(int index)
{
    // An index outside 0 to 2, such as -1 or 3, falls back to Cash.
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
        // Case counts: "cash" matches, "Cash" ends in nullopt.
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
    // A single arg call fills all places in one pass, so a "%2" inside the typed name stays as
    // typed.
    return QStringLiteral("Начинот на плаќање „%1“ не е %2 или %3.").arg(name, names.join(QStringLiteral(", ")), last);
}
