#pragma once
// The program's own small controls: a picture that works as a button, a label that elides its
// text in the middle, a titled group of radio items, a button with its glyph below the caption.
#include <QAbstractButton>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QToolButton>

class QButtonGroup;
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
