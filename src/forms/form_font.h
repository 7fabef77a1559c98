#pragma once
// The windows' font.
#include <QFont>

class QWidget;

// The windows' font ("MS Sans Serif" where it exists), at a pixel size.
QFont FormFont(int pixelSize = 11, bool bold = false);
// Gives a window (and the application) the form font.
void UseFormFont(QWidget* window);
