// The dialogs of a window one after the other: what the user sees comes in the order the code asked
// for it, as it did when each box waited for its answer, and nothing of a chain runs once its window
// has gone.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>

#include "forms/dialog_chain.h"
#include "forms/dialogs.h"
#include "modal_answerer.h"

#include <functional>
#include <memory>

class DialogChainTest : public QObject {
    Q_OBJECT

private slots:
    // Each row asks the chain for boxes and steps as a window does; `seen` is what happened, in order:
    // "box X" when box X came up, "X answered" when its answer ran, a plain step by its name.
    void order_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QStringList>("seen");
        // A refused operation: the warning, then the status window, never both at once.
        QTest::newRow("a warning, then the status")
            << "warning status" << QStringList{"box warning", "warning answered", "box status", "status answered"};
        QTest::newRow("a step after a box waits for it")
            << "warning step" << QStringList{"box warning", "warning answered", "step"};
        // What an answer brings up comes before what was waiting (the port dialog's "Нема избрано
        // порт!" before the pickers of the window's showing).
        QTest::newRow("an answer's box comes before the waiting step")
            << "port+nested step" << QStringList{"box port", "port answered", "box nested", "nested answered", "step"};
        QTest::newRow("a dialog with nothing to show is passed over")
            << "none warning" << QStringList{"box warning", "warning answered"};
        QTest::newRow("hidden without an answer: the chain goes on")
            << "hidden step" << QStringList{"box hidden", "hidden answered", "step"};
    }
    void order()
    {
        QFETCH(QString, plan);
        QFETCH(QStringList, seen);
        QWidget window;
        auto chain = std::make_unique<DialogChain>();
        QStringList happened;
        const auto box = [&](const QString& name, std::function<void()> answered = {}) {
            chain->dialog(
                [&happened, &window, name]() -> QDialog* {
                    happened << QStringLiteral("box ") + name;
                    return ShowMessage(&window, name);
                },
                [&happened, name, answered](int) {
                    happened << name + QStringLiteral(" answered");
                    if (answered)
                        answered();
                });
        };
        ModalAnswerer answers;
        for (const QString& item : plan.split(u' ')) {
            if (item == QLatin1String("step")) {
                chain->then([&] { happened << QStringLiteral("step"); });
            } else if (item == QLatin1String("port+nested")) {
                answers.thenCancel().thenCancel();
                box(QStringLiteral("port"), [&] { box(QStringLiteral("nested")); });
            } else if (item == QLatin1String("none")) {
                chain->dialog([]() -> QDialog* { return nullptr; }, [&](int) { happened << QStringLiteral("none answered"); });
            } else if (item == QLatin1String("hidden")) {
                answers.then([](QDialog* dialog) { dialog->hide(); });
                box(QStringLiteral("hidden"));
            } else {
                answers.thenCancel();
                box(item);
            }
        }
        QTRY_VERIFY(!chain->busy());
        QVERIFY(answers.waitUntilAnswered());
        QCOMPARE(answers.unanswered, 0);
        QCOMPARE(happened, seen);
        QVERIFY(!QApplication::overrideCursor());  // the arrow over each box was taken back
    }

    // The window goes while a box of its chain is up: the box goes with it, and neither its answer
    // nor what waited after it runs.
    void nothingRunsAfterTheWindowWent()
    {
        auto window = std::make_unique<QWidget>();
        auto chain = std::make_unique<DialogChain>(window.get());
        bool ran = false;
        QPointer<QDialog> shown;
        chain->dialog([&] { return shown = ShowMessage(window.get(), QStringLiteral("?")); }, [&](int) { ran = true; });
        chain->then([&] { ran = true; });
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::BitmapCursor,
                 Qt::ArrowCursor);
        chain.release();  // the window's child: it goes with the window
        window.reset();
        QVERIFY(!shown);
        QTest::qWait(20);
        QVERIFY(!ran);
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(DialogChainTest)
#include "dialog_chain_test.moc"
