#pragma once
// Small widgets and pictures shared by the windows.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QToolButton>

class QApplication;
class QButtonGroup;
class QProgressDialog;
class QRadioButton;

// A picture that works as a button: a click, Enter or Space while it has the focus clicks it; it
// takes the focus (and shows it with a frame) and is a button on the accessibility bus.
class ClickableImage : public QAbstractButton {
    Q_OBJECT
public:
    explicit ClickableImage(QWidget* parent = nullptr);

    void setPixmap(const QPixmap& pixmap);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap m_pixmap;
};

// A label of one line that shows its whole text where it has the room, and else the text elided in
// the middle ("rfc2217://fisc…local:2217 · 9600"), anew at each width it is given; text() stays
// the whole text, which its tooltip and accessible description carry too. It asks for no more width
// than its least, so that a long text takes the width its place has instead of widening the window.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The whole text, also as the tooltip and the accessible description.
    void setWholeText(const QString& text);
    // What the label shows at its present width.
    QString shownText() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A titled group of radio items; the selected item is known by its index.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);
    explicit RadioGroup(const QString& title, QWidget* parent = nullptr);

    int itemIndex() const;  // -1 when none is selected
    void setItemIndex(int index);
    void setItems(const QStringList& items);
    void setItemCaption(int index, const QString& caption);
    QRadioButton* item(int index) const { return m_items.value(index); }
    int count() const { return static_cast<int>(m_items.size()); }

private:
    QButtonGroup* m_group;
    QList<QRadioButton*> m_items;
};

// A push button with its glyph below the caption; Enter or Space while it has the focus clicks it.
class GlyphButton : public QToolButton {
    Q_OBJECT
public:
    explicit GlyphButton(QWidget* parent = nullptr);
    GlyphButton(const QString& caption, const QIcon& glyph, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The pictures of the program, drawn here.
enum class Glyph { Enter, Exit, Print, Clock, Sheet, Money, Receipt };
QIcon DrawGlyph(Glyph glyph, int size = 24);
QPixmap DrawExitPicture(int size);                 // the main window's exit picture
QIcon DrawAppIcon();

// The windows' font ("MS Sans Serif" where it exists), at a pixel size.
QFont FormFont(int pixelSize = 11, bool bold = false);
// Gives a window (and the application) the form font.
void UseFormFont(QWidget* window);
// Where a window of this outer size (frame included) goes in a screen's available area: in the
// middle; on an axis where it is larger than the area, at the area's start (left, top), so that its
// title bar and first controls can be reached. Never outside the area's top-left corner.
QPoint PlaceInArea(const QSize& frameSize, const QRect& area);
// Where a window with this outer geometry goes so that it lies inside the area: moved by the least
// amount on an axis where it fits, at the area's start on an axis where it does not. A window
// inside the area stays where it is.
QPoint KeepInArea(const QRect& frame, const QRect& area);
// Moves a window to PlaceInArea() of its screen's available area; its size stays.
void CenterOnScreen(QWidget* window);
// The size a window whose content scrolls opens at: its natural size where `room` allows; else as
// large as the room allows, with room for the scroll bars that its content then needs (a window too
// wide for the room is made taller by a scroll bar, one too tall wider by one), never past the room.
QSize FittedWindowSize(const QSize& natural, const QSize& room, int scrollBarExtent);
// The largest length of a window, in the program's pixels, that stays within `screenLength` of the
// program's pixels at the scale factor `scale`: at a fractional scale a screen's length in the
// program's pixels is rounded, and a window of that length may reach a pixel past the screen's edge.
int LengthWithinScreen(int screenLength, qreal scale);
// The room a window has on its screen: the available area less the window's frame, in lengths that
// stay within the screen's edges (LengthWithinScreen at the screen's pixel ratio). Empty without a
// screen.
QSize WindowRoom(const QWidget* window, const QSize& frame);
// From now on every window of the application (windows and dialogs, not popups) is kept inside its
// screen's available area when it is shown (KeepInArea), also those that Qt places itself, such as a
// dialog centred over a parent larger than the screen. Sizes stay. Called once by the program's start.
void KeepWindowsOnScreen(QApplication& app);

// A modal progress dialog for long work (the export, the port probe): a cancel button "Откажи",
// shown at once, kept open until closed.
void PrepareProgressDialog(QProgressDialog& dialog, const QString& title);

// A plain message box with the program's title; returns when it is closed.
void ShowMessage(QWidget* parent, const QString& text);
void ShowError(QWidget* parent, const QString& text);
