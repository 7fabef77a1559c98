#pragma once
// The status window: the six status bytes of the last reply, bit by bit, and the device error number.
// Each control keeps the name it has in the window's design as its objectName.
#include <QDialog>

#include "device/status.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

class StatusWindow : public QDialog {
    Q_OBJECT
public:
    explicit StatusWindow(QWidget* parent = nullptr);

    // Puts a reply's status into the window and shows it modally when the rule says so (any refusal
    // or fault, or a device error number only); returns when it is closed, or at once when it is not
    // shown.
    void ShowDeviceStatus(const DecodedStatus& status, StatusWindowRule rule = StatusWindowRule::OnRefusal);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onExitClicked();

private:
    // Bit rows 16 px apart; a caption that does not fit its row wraps, and the rows under it move
    // down (the groups and the window grow only when the rows no longer fit them).
    void layoutBits();

    std::array<QGroupBox*, 6> m_groups{};                // one per status byte
    std::array<std::array<QCheckBox*, 8>, 6> m_bits{};  // [byte][bit]; none for byte 3
    QPlainTextEdit* m_errorNumberText = nullptr;  // the device error number and its message
    QPushButton* m_exitButton = nullptr;
};
