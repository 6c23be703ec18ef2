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
    TModalResult AskAndThen(TMsgDlgButtons buttons, std::function<void(QMessageBox *)> act,
                            TMsgDlgType type = TMsgDlgType::Warning)
    {
        QTimer::singleShot(0, this, [act] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            act(box);
        });
        return AskUser(QStringLiteral("Overwrite?"), type, buttons);
    }

private slots:
    void returnsThePressedButton_data()
    {
        QTest::addColumn<int>("standard");
        QTest::addColumn<int>("expected");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << int(TModalResult::Yes);
        QTest::newRow("No") << int(QMessageBox::No) << int(TModalResult::No);
        QTest::newRow("No to All") << int(QMessageBox::NoToAll) << int(TModalResult::NoToAll);
        QTest::newRow("Yes to All") << int(QMessageBox::YesToAll) << int(TModalResult::YesToAll);
    }

    void returnsThePressedButton()
    {
        QFETCH(int, standard);
        QFETCH(int, expected);
        const TModalResult result =
            AskAndThen(mbYes | mbNo | mbNoToAll | mbYesToAll, [standard](QMessageBox *box) {
                QCOMPARE(box->buttons().size(), 4);
                QCOMPARE(box->icon(), QMessageBox::Warning);
                QCOMPARE(box->text(), QStringLiteral("Overwrite?"));
                box->button(QMessageBox::StandardButton(standard))->click();
            });
        QCOMPARE(int(result), expected);
    }

    void closedWithoutAButtonAnswersNone()
    {
        const TModalResult result = AskAndThen(mbYes | mbNo | mbNoToAll | mbYesToAll,
                                               [](QMessageBox *box) { box->close(); });
        QCOMPARE(result, TModalResult::None);
    }

    void defaultButtonIsOkWhenPresentElseYes()
    {
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        AskAndThen(mbYes | mbNo | mbNoToAll | mbYesToAll, [&](QMessageBox *box) {
            defaultButton = box->standardButton(box->defaultButton());
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(defaultButton, QMessageBox::Yes);

        QMessageBox::Icon icon = QMessageBox::NoIcon;
        const TModalResult result = AskAndThen(
            mbOK,
            [&](QMessageBox *box) {
                defaultButton = box->standardButton(box->defaultButton());
                icon = box->icon();
                QTest::keyClick(box, Qt::Key_Return);
            },
            TMsgDlgType::Information);
        QCOMPARE(defaultButton, QMessageBox::Ok);
        QCOMPARE(icon, QMessageBox::Information);
        QCOMPARE(result, TModalResult::OK);
    }

    void hookAnswersInsteadOfTheBox()
    {
        QString seen;
        SetAskUserHook([&](const QString &text, TMsgDlgType, TMsgDlgButtons) {
            seen = text;
            return TModalResult::NoToAll;
        });
        const TModalResult result = AskUser(QStringLiteral("Q"), TMsgDlgType::Warning, mbNo);
        SetAskUserHook(nullptr);
        QCOMPARE(seen, QStringLiteral("Q"));
        QCOMPARE(result, TModalResult::NoToAll);
    }
};

QTEST_MAIN(TestAskUser)
#include "tst_messagebox.moc"
