#include "input_text.h"

#include "device/charset.h"
#include "device/control_characters.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The context of these texts in the catalogs.
struct InputText {
    Q_DECLARE_TR_FUNCTIONS(InputText)
};

}  // namespace

QString RefusedInputText(const InputProblem& problem, const QString& caption)
{
    if (problem.kind == InputProblem::Kind::Character)
        return InputText::tr("Знакот „%1“ (U+%2) во „%3“ не може да се испрати до уредот. Отстранете го или заменете го.")
            .arg(PrintableText(problem.character))
            .arg(problem.character.unicode(), 4, 16, QLatin1Char('0'))
            .arg(caption);
    if (problem.kind == InputProblem::Kind::Control)
        return InputText::tr("Контролниот знак U+%1 во „%2“ не може да се испрати до уредот. Избришете го.")
            .arg(QStringLiteral("%1").arg(problem.character.unicode(), 4, 16, QLatin1Char('0')).toUpper())
            .arg(caption);
    if (problem.kind == InputProblem::Kind::DecimalComma)
        return InputText::tr("Во „%1“ стои запирка, а децималниот знак е точка. Напишете го бројот со точка, "
                              "на пример 18.50.")
            .arg(caption);
    if (problem.kind == InputProblem::Kind::NotANumber && problem.signAllowed)
        return InputText::tr("„%1“ не е број што уредот го чита во „%2“. Напишете го со цифри и најмногу една "
                                 "децимална точка, со знак + или - напред ако треба, на пример 10.50 или -10.50. "
                                 "Ништо не е испратено.")
            .arg(PrintableDeviceText(problem.text), caption);
    if (problem.kind == InputProblem::Kind::NotANumber)
        return QCoreApplication::translate("InputText",
                                           "„%1“ не е број што уредот го чита во „%2“. Напишете го само со цифри и "
                                           "најмногу една децимална точка, на пример 55.50 или 2. Ништо не е испратено.")
            .arg(PrintableDeviceText(problem.text), caption);
    if (problem.kind == InputProblem::Kind::StartAfterEnd)
        return QCoreApplication::translate("InputText",
                                           "Во „%1“ почетниот датум е по крајниот. Поставете го почетниот датум на "
                                           "крајниот или порано. Ништо не е испратено.")
            .arg(caption);
    if (problem.kind == InputProblem::Kind::NoSaleLine)
        return InputText::tr("„%1“ нема ниту една ставка: внесете име на артикал или услуга барем во еден ред.")
            .arg(caption);
    if (problem.kind == InputProblem::Kind::TooLong)
        return InputText::tr("„%1“ дава %2 бајти за уредот, а едно барање прима најмногу %3. Скратете го текстот.")
            .arg(caption)
            .arg(problem.bytes)
            .arg(Frame::kMaxData);
    return {};
}

QString PrintableDeviceText(const QString& text) { return PrintableText(text); }

QString PrintableText(const QString& text)
{
    QString printable = text;
    for (QChar& c : printable) {
        if (IsControlCharacter(c))
            c = u'·';
    }
    return printable;
}

QString PrintableDeviceText(const QByteArray& bytes) { return PrintableDeviceText(DecodeFromDevice(bytes)); }
