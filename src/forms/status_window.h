#pragma once
// The status window: the six status bytes of the last reply, bit by bit, and the device error number,
// laid out by Qt's layouts. Its first line says which operation's reply it shows and when; a summary
// names the refusals and faults, and the warnings, that are set. Each bit's caption carries its byte
// and bit ("2.0 Нема хартија (клиентска)"); a refusal or fault that is set is bold, red and marked
// "✗", a warning that is set is marked "⚠" (the marks do not rely on colour); the reserved and unused
// bits are grey, as bits that say nothing. Each control's objectName says what it shows
// (statusByte2Bit0, errorNumberText, exitButton).
#include <QDialog>
#include <QTime>

#include "device/status.h"

#include <array>

// When the status window opens for a reply: for any refusal or fault, or always (the status query,
// whose reply is the device's status: warnings and state are what it is asked for).
enum class StatusWindowRule { OnRefusal, Always };
bool StatusWindowOpens(const DecodedStatus& status, StatusWindowRule rule);

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QScrollArea;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class StatusWindow : public QDialog {
    Q_OBJECT
public:
    explicit StatusWindow(QWidget* parent = nullptr);

    // Puts a reply's status into the window and shows it, application-modal, when the rule says so
    // (any refusal or fault, or a device error number only); returns at once, true when it is shown
    // (then its finished() tells when it is closed). Shown already, it is fitted to the new content
    // and raised. `operation` names the operation whose reply it is, `at` when the reply came;
    // without a name the first line says only when.
    bool ShowDeviceStatus(const DecodedStatus& status, StatusWindowRule rule = StatusWindowRule::OnRefusal,
                          const QString& operation = {}, const QTime& at = QTime::currentTime());

    // What the first line and the summary say now.
    QString originText() const;
    QString summaryText() const;

protected:
    void changeEvent(QEvent* event) override;
    // Each showing: the window fitted to its screen, in the middle of it.
    void showEvent(QShowEvent* event) override;

private slots:
    void onExitClicked();

private:
    void showBit(int byte, int bit, bool set);
    // The natural size, at least the designed 706 x 385, where the screen's available area has room
    // for it; else as large as the area allows, the content scrolling inside (FittedWindowSize).
    void fitToScreen();

    QScrollArea* m_scrollArea = nullptr;  // holds m_content: everything but the exit button
    QWidget* m_content = nullptr;
    QHBoxLayout* m_buttons = nullptr;     // the exit button's row
    QLabel* m_origin = nullptr;   // "Статус по „Контролен X“, 14:02:11"
    QLabel* m_summary = nullptr;  // the refusals and warnings that are set, in words
    std::array<QGroupBox*, 6> m_groups{};                // one per status byte
    std::array<std::array<QCheckBox*, 8>, 6> m_bits{};  // [byte][bit]; none for byte 3
    QPlainTextEdit* m_errorNumberText = nullptr;  // the device error number and its message
    QPushButton* m_exitButton = nullptr;
};
