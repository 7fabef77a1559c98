#include "form_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>

QFont FormFont(int pixelSize, bool bold)
{
    // Where "MS Sans Serif" is missing, a narrow sans face keeps the captions within the designed sizes.
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow"),
                                    QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(substituted);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void UseFormFont(QWidget* window)
{
    // Also the application's font: widgets under a style sheet take the application font, not
    // their window's.
    const QFont font = FormFont();
    if (QApplication::font() != font)
        QApplication::setFont(font);
    window->setFont(font);
}
