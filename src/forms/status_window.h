#pragma once
// The status window: the six status bytes of the last reply, bit by bit, and the device error number.
#include <QDialog>

#include "device/status.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TstatusForm : public QDialog {
    Q_OBJECT
public:
    explicit TstatusForm(QWidget* parent = nullptr);

    // Puts a reply's status into the window and shows it modally when the rule says so (any refusal
    // or fault, or a device error number only); returns when it is closed, or at once when it is not
    // shown.
    void ShowDeviceStatus(const DecodedStatus& status, StatusWindowRule rule = StatusWindowRule::OnRefusal);

    // The check box of a bit of byte 0, 1, 2, 4 or 5 (b<byte><bit>); nullptr for byte 3.
    QCheckBox* checkBox(int byte, int bit) const;

    QPlainTextEdit* b3 = nullptr;  // the device error number and its message
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Излез"

public slots:
    void BitBtn1Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Bit rows 16 px apart; a caption that does not fit its row wraps, and the rows under it move
    // down (the groups and the window grow only when the rows no longer fit them).
    void layoutBits();

    std::array<QGroupBox*, 6> m_groups{};
    std::array<std::array<QCheckBox*, 8>, 6> m_bits{};
};
