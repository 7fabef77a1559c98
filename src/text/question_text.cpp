/*
 * Words the confirmation questions; values that go into them pass through PrintableDeviceText, so
 * control characters show as visible marks.
 */
#include "question_text.h"

#include "input_text.h"

#include <QCoreApplication>

namespace {

// The context of these texts in the catalogs.
struct QuestionText {
    Q_DECLARE_TR_FUNCTIONS(QuestionText)
};

}  // namespace

QString TaxRatesQuestion(const std::array<QString, 4>& rates)
{
    static const char* const groups[4] = {"А", "Б", "В", "Г"};
    QString text = QCoreApplication::translate("QuestionText", "Да се запишат даночните стапки во фискалниот уред?");
    text += u'\n';
    // Group letters and rates are paired by index. Each line brings its own newline, so the one
    // added above leaves a blank line after the question.
    for (size_t i = 0; i < rates.size(); ++i)
        text += u'\n' + QCoreApplication::translate("QuestionText", "Група %1: „%2“")
                            .arg(QString::fromUtf8(groups[i]), PrintableDeviceText(rates[i]));
    return text;
}

QString ZReportQuestion()
{
    return QuestionText::tr("Да се затвори фискалниот ден (Дневен Z)?");
}
