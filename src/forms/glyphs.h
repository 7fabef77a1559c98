#pragma once
// The pictures of the program, drawn here: the buttons' glyphs, the exit picture, the program's icon.
#include <QIcon>
#include <QPixmap>

enum class Glyph { Enter, Exit, Print, Clock, Sheet, Money, Receipt };
QIcon DrawGlyph(Glyph glyph, int size = 24);
QPixmap DrawExitPicture(int size);                 // the main window's exit picture
QIcon DrawAppIcon();
