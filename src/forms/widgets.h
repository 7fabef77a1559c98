#pragma once
// Small widgets and pictures shared by the windows.
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QToolButton>

class QButtonGroup;
class QProgressDialog;
class QRadioButton;

// A picture with a hint that reports a click.
class ClickableImage : public QLabel {
    Q_OBJECT
public:
    explicit ClickableImage(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

// A titled group of radio items; the selected item is known by its index.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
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
QPixmap DrawBanner(const QSize& size);            // the bottom panel's banner
QIcon DrawAppIcon();

// The windows' font ("MS Sans Serif" where it exists), at a pixel size.
QFont FormFont(int pixelSize = 11, bool bold = false);
// Gives a window (and the application) the form font.
void UseFormFont(QWidget* window);
// Puts a window in the middle of its screen.
void CenterOnScreen(QWidget* window);

// A modal progress dialog for long work (the export, the port probe): a cancel button "Откажи",
// shown at once, kept open until closed.
void PrepareProgressDialog(QProgressDialog& dialog, const QString& title);

// A plain message box with the program's title; returns when it is closed.
void ShowMessage(QWidget* parent, const QString& text);
void ShowError(QWidget* parent, const QString& text);
