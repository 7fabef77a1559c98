#pragma once
// The main window: every device operation starts here.
#include <QWidget>

#include "device/operations.h"
#include "port_dialog.h"
#include "spreadsheet/workbook.h"

#include <functional>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QToolButton;
class TstatusForm;
class ClickableImage;
class RadioGroup;
class InstallationSettings;

class TTestForm : public QWidget {
    Q_OBJECT
public:
    TTestForm(TstatusForm* statusForm, const InstallationSettings& settings, QWidget* parent = nullptr);

    // Controls, named as in the window's design (objectName too).
    QLabel* Label9 = nullptr;  // the current port
    QLabel* Label10 = nullptr;
    QPushButton* AdvGlowButton1 = nullptr;  // X report
    QPushButton* AdvGlowButton2 = nullptr;  // operators report
    QPushButton* AdvGlowButton3 = nullptr;  // daily Z report
    QPushButton* AdvGlowButton4 = nullptr;  // manual transfer
    QPushButton* AdvGlowButton5 = nullptr;  // port choice
    QPushButton* AdvGlowButton6 = nullptr;  // status query
    ClickableImage* Image1 = nullptr;       // exit command

    QGroupBox* AdvGroupBox3 = nullptr;  // date and time
    QLabel* Label11 = nullptr;
    QDateEdit* AdvDateTimePicker3 = nullptr;
    QLabel* Label18 = nullptr;
    QTimeEdit* AdvDateTimePicker4 = nullptr;
    QToolButton* BitBtn4 = nullptr;

    QGroupBox* AdvGroupBox1 = nullptr;  // fiscal memory
    QLabel* Label25 = nullptr;
    QDateEdit* AdvDateTimePicker1 = nullptr;
    QLabel* Label26 = nullptr;
    QDateEdit* AdvDateTimePicker2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QToolButton* BitBtn10 = nullptr;
    QToolButton* BitBtn3 = nullptr;  // spreadsheet export

    QGroupBox* AdvGroupBox2 = nullptr;  // service sums
    QLabel* Label28 = nullptr;
    QLineEdit* Edit22 = nullptr;
    QToolButton* BitBtn13 = nullptr;

    QGroupBox* AdvGroupBox4 = nullptr;  // receipt
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label7 = nullptr;
    QLabel *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label8 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit10 = nullptr;   // names
    QLineEdit *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr, *Edit11 = nullptr;   // quantities
    QLineEdit *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit12 = nullptr;   // prices
    QCheckBox *CheckBox3 = nullptr, *CheckBox4 = nullptr, *CheckBox5 = nullptr, *CheckBox6 = nullptr;
    RadioGroup* RadioGroup2 = nullptr;  // payment
    QCheckBox* CheckBox2 = nullptr;     // storno
    QLabel* Label12 = nullptr;
    QLineEdit* Edit13 = nullptr;        // operator password (masked)
    QPushButton* BitBtn1 = nullptr;     // print receipt
    QPushButton* BitBtn6 = nullptr;     // close receipt

    QGroupBox* AdvGroupBox6 = nullptr;  // tax rates
    QPushButton* BitBtn5 = nullptr;     // read
    QLabel *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr, *Label19 = nullptr;
    QLineEdit *Edit14 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr;
    QPushButton* BitBtn2 = nullptr;     // write

    QWidget* Panel1 = nullptr;
    QLabel* Image2 = nullptr;

    // Where the export saves its workbook and how it opens it (tests give their own).
    void setSpreadsheetDesktop(const SpreadsheetDesktop& desktop) { m_desktop = desktop; }

public slots:
    void FormShow();
    void AdvGlowButton5Click();  // port choice
    void Image1Click();          // exit command

    // Device operations (test_form_operations.cpp, export_operation.cpp).
    void AdvGlowButton1Click();
    void AdvGlowButton2Click();
    void AdvGlowButton3Click();
    void AdvGlowButton4Click();
    void AdvGlowButton6Click();
    void BitBtn1Click();
    void BitBtn6Click();
    void BitBtn5Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void BitBtn10Click();
    void BitBtn13Click();
    void BitBtn3Click();

signals:
    // The exit command decided that the whole program ends (login window closed too).
    void exitApplicationRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Runs a handler's work as one operation: never inside another one (see OperationGate).
    void operate(const std::function<void()>& work);
    // The current port and the installation's answer time.
    Link link() const;
    // What came back: a refused field, a failed exchange, or the status of the last reply.
    void showOutcome(const OperationResult& result, bool showStatus = true,
                     StatusWindowRule rule = StatusWindowRule::OnRefusal);
    void showStatus(const Reply& reply, StatusWindowRule rule = StatusWindowRule::OnRefusal);
    // A receipt's outcome: as showOutcome, then what the device refused, if it refused a frame.
    void showReceiptOutcome(const ReceiptResult& receipt);
    // For an operation of several frames: shows each reply's status before the next frame.
    ReplyObserver statusAfterEachReply();
    // The caption under which the user sees a field that was refused.
    QString fieldCaption(const RefusedInput& refused) const;
    // Shows an input refusal (nothing was sent).
    void refuse(const QString& message);
    // A modal box inside an operation, with the ordinary cursor while it is up.
    void inform(const QString& text, bool warning = false);

    TstatusForm* m_statusForm;
    const InstallationSettings& m_settings;
    QString m_designedPortName;  // the window's own port component: "COM1" on Windows, else the first serial port

    void setEnglishCaptions();
    void showCurrentPort(const QString& portName);
    PortSettings m_comPort;  // the window's own port component; only its port name is used
    SpreadsheetDesktop m_desktop = SpreadsheetDesktop::system();
};
