/*
 * Tests MessageBox::ask against a real QMessageBox. Each box test schedules a zero-delay timer,
 * lets ask show its modal box, and has the timer find that box as the active modal widget and act
 * on it. The test then compares the Answer that ask returned. The hook test instead installs a
 * function through MessageBox::setHook, and no box is shown.
 */
#include "messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// Drives the real message box: a timer acts on it once it is shown.
class TestAskUser : public QObject {
    Q_OBJECT

private:
    Answer askAndThen(MessageButtons buttons, std::function<void(QMessageBox *)> act,
                      MessageKind type = MessageKind::Warning)
    {
        // A zero-delay timer fires only once an event loop runs, here the modal loop inside ask.
        // By then the box exists. An action placed after the ask call would come too late.
        QTimer::singleShot(0, this, [act] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // QVERIFY here returns from the lambda alone: on failure act is skipped and the test
            // is marked failed.
            QVERIFY(box);
            act(box);
        });
        return MessageBox::ask(QStringLiteral("Overwrite?"), type, buttons);
    }

private slots:
    void returnsThePressedButton_data()
    {
        QTest::addColumn<int>("standard");
        QTest::addColumn<int>("expected");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << int(Answer::Yes);
        QTest::newRow("No") << int(QMessageBox::No) << int(Answer::No);
        QTest::newRow("No to All") << int(QMessageBox::NoToAll) << int(Answer::NoToAll);
        QTest::newRow("Yes to All") << int(QMessageBox::YesToAll) << int(Answer::YesToAll);
    }

    void returnsThePressedButton()
    {
        QFETCH(int, standard);
        QFETCH(int, expected);
        const Answer result = askAndThen(
            YesButton | NoButton | NoToAllButton | YesToAllButton, [standard](QMessageBox *box) {
                QCOMPARE(box->buttons().size(), 4);
                QCOMPARE(box->icon(), QMessageBox::Warning);
                QCOMPARE(box->text(), QStringLiteral("Overwrite?"));
                // The int column is cast back to a StandardButton; button() gives the box's own
                // push button for it.
                box->button(QMessageBox::StandardButton(standard))->click();
            });
        QCOMPARE(int(result), expected);
    }

    void closedWithoutAButtonAnswersNone()
    {
        const Answer result = askAndThen(YesButton | NoButton | NoToAllButton | YesToAllButton,
                                         [](QMessageBox *box) { box->close(); });
        QCOMPARE(result, Answer::None);
    }

    // Esc closes every box, the four-button question too, answering as a closed box does.
    void escapeClosesTheBox_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("expected");
        QTest::newRow("question") << int(YesButton | NoButton | NoToAllButton | YesToAllButton)
                                  << int(Answer::None);
        QTest::newRow("information") << int(OkButton) << int(Answer::OK);
    }

    void escapeClosesTheBox()
    {
        QFETCH(int, buttons);
        QFETCH(int, expected);
        const Answer result = askAndThen(MessageButtons(buttons), [](QMessageBox *box) {
            QTest::keyClick(box, Qt::Key_Escape);
            // If Esc left the box open, a click still ends the modal loop so the test cannot hang.
            // The answer then differs from the expected one and the comparison fails.
            if (box->isVisible())
                box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click()
                                              : box->button(QMessageBox::Ok)->click();
        });
        QCOMPARE(int(result), expected);
    }

    void defaultButtonIsOkWhenPresentElseYes()
    {
        // Starts as NoButton, so if the timer never runs the comparison with Yes fails.
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        askAndThen(YesButton | NoButton | NoToAllButton | YesToAllButton, [&](QMessageBox *box) {
            defaultButton = box->standardButton(box->defaultButton());
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(defaultButton, QMessageBox::Yes);

        QMessageBox::Icon icon = QMessageBox::NoIcon;
        const Answer result = askAndThen(
            OkButton,
            [&](QMessageBox *box) {
                defaultButton = box->standardButton(box->defaultButton());
                icon = box->icon();
                // Return presses the default button, so the OK answer also confirms Ok is the
                // default.
                QTest::keyClick(box, Qt::Key_Return);
            },
            MessageKind::Information);
        QCOMPARE(defaultButton, QMessageBox::Ok);
        QCOMPARE(icon, QMessageBox::Information);
        QCOMPARE(result, Answer::OK);
    }

    void hookAnswersInsteadOfTheBox()
    {
        QString seen;
        MessageBox::setHook([&](const QString &text, MessageKind, MessageButtons) {
            seen = text;
            return Answer::NoToAll;
        });
        // NoButton is passed to show the hook answers whatever buttons are asked for.
        const Answer result = MessageBox::ask(QStringLiteral("Q"), MessageKind::Warning, NoButton);
        // Cleared before the comparisons, since a failing QCOMPARE returns early and would
        // otherwise leave the hook installed.
        MessageBox::setHook(nullptr);
        QCOMPARE(seen, QStringLiteral("Q"));
        QCOMPARE(result, Answer::NoToAll);
    }
};

QTEST_MAIN(TestAskUser)
#include "tst_messagebox.moc"
