// The font dialog: a label's font goes in and comes back unchanged when the
// user changes nothing, and the colour is chosen with it.
#include "AppFixture.h"
#include "app/FontDialog.h"
#include "app/QtDialogs.h"
#include "page/ObjectPainter.h"
#include "page/widgets/TextPanel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

Q_DECLARE_METATYPE(TFont)

namespace {
TFont labelFont(const QString& face, int style, int height) {
    TFont f;
    f.name = face;
    f.style = style;
    f.height = height;
    f.color = 0x00336699;
    return f;
}

// The dialog's size field, the only one a user types into.
QLineEdit* sizeEdit(QFontDialog* d) {
    for (QLineEdit* e : d->findChildren<QLineEdit*>())
        if (!e->isReadOnly())
            return e;
    return nullptr;
}

void addFontRows() {
    QTest::addColumn<TFont>("font");
    const QList<QPair<const char*, int>> styles = {
        {"regular", 0},
        {"bold", fsBold},
        {"italic", fsItalic},
        {"underline", fsUnderline},
        {"strike-out", fsStrikeOut},
        {"bold italic", fsBold | fsItalic},
        {"italic underline", fsItalic | fsUnderline},
        {"bold strike-out", fsBold | fsStrikeOut},
        {"everything", fsBold | fsItalic | fsUnderline | fsStrikeOut},
    };
    for (const char* face : {"default", "DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"})
        for (const auto& [styleName, style] : styles)
            for (int height : {-12, -19, 0}) // 9 and 14 points, and no height stored
                QTest::addRow("%s, %s, height %d", face, styleName, height)
                    << labelFont(QString::fromLatin1(face), style, height);
}
} // namespace

class TestFontDialog : public QObject {
    Q_OBJECT
private slots:
    void aFontComesBackUnchanged_data() { addFontRows(); }
    void aFontComesBackUnchanged() {
        QFETCH(TFont, font);
        FontColorDialog dlg(font, {});
        const QFont shown = dlg.fontDialog()->currentFont();
        QCOMPARE(shown.italic(), bool(font.style & fsItalic));
        QCOMPARE(shown.bold(), bool(font.style & fsBold));
        QCOMPARE(shown.pointSize(), paintedPointSize(font));
        QCOMPARE(dlg.chosenFont(), font);
    }

    // Typing only a new size keeps the face and the style.
    void onlyTheSizeChanges_data() { addFontRows(); }
    void onlyTheSizeChanges() {
        QFETCH(TFont, font);
        FontColorDialog dlg(font, {});
        QLineEdit* size = sizeEdit(dlg.fontDialog());
        QVERIFY(size);
        size->selectAll();
        QTest::keyClicks(size, "20");
        TFont expected = font;
        expected.setSize(20);
        QCOMPARE(dlg.chosenFont(), expected);
    }

    void theColourIsChosenWithTheFont_data() {
        QTest::addColumn<bool>("picked"); // false: the colour dialog is cancelled
        QTest::addColumn<TColor>("expected");
        QTest::newRow("a colour picked") << true << clRed;
        QTest::newRow("the colour dialog cancelled") << false << TColor(0x00336699);
    }
    void theColourIsChosenWithTheFont() {
        QFETCH(bool, picked);
        QFETCH(TColor, expected);
        const TFont font = labelFont("DejaVu Serif", fsBold, -16);
        TColor offered = clNone;
        FontColorDialog dlg(font, [&](TColor c) {
            offered = c;
            return picked ? std::optional<TColor>(clRed) : std::nullopt;
        });
        dlg.colorButton()->click();
        QCOMPARE(offered, font.color); // the colour dialog starts from the text's colour
        TFont want = font;
        want.color = expected;
        QCOMPARE(dlg.chosenFont(), want);
    }

    // Escape anywhere in the font part cancels the whole dialog: it closes and
    // gives nothing, whatever was picked before.
    void escapeCancelsTheWholeDialog_data() {
        QTest::addColumn<QString>("focus"); // where the Escape is pressed
        QTest::newRow("in the size field") << "size";
        QTest::newRow("in the face list") << "list";
        QTest::newRow("on the OK button's row") << "dialog";
    }
    void escapeCancelsTheWholeDialog() {
        QFETCH(QString, focus);
        QtDialogs dialogs(nullptr);
        bool stillOpen = false;
        QTimer::singleShot(0, this, [&] {
            auto* dlg = dynamic_cast<FontColorDialog*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            QLineEdit* size = sizeEdit(dlg->fontDialog());
            size->selectAll();
            QTest::keyClicks(size, "30");
            QWidget* target = focus == "size"   ? static_cast<QWidget*>(size)
                              : focus == "list" ? dlg->fontDialog()->findChild<QAbstractItemView*>()
                                                : static_cast<QWidget*>(dlg);
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Escape);
            stillOpen = dlg->isVisible();
            if (stillOpen)
                dlg->reject(); // so that the test goes on to report it
        });
        const auto chosen = dialogs.chooseFont(labelFont("DejaVu Sans", 0, -12));
        QVERIFY(!stillOpen);
        QVERIFY(!chosen);
    }

    // The text panel's font command takes face, size, style and colour as a
    // whole, and a cancelled dialog leaves the text and the project as they were.
    void theTextPanelTakesTheWholeFont_data() {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }
    void theTextPanelTakesTheWholeFont() {
        QFETCH(bool, accepted);
        AppFixture f;
        App& a = *f.app;
        a.page().ChooseKindByMenuItem(Kind::Text, "Текст");
        a.page().PlaceClick(QPoint(20, 20));
        TObjectNode* n = a.document().tree().selected();
        QVERIFY(n && n->object);
        const TFont before = n->object->label.font;
        const TFont chosen = labelFont("DejaVu Serif", fsItalic | fsUnderline, -24);
        if (accepted)
            f.dialogs->fonts.push_back(chosen);
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        emit a.mainWindow().textPanel()->fontRequested();
        QCOMPARE(n->object->label.font, accepted ? chosen : before);
        QCOMPARE(a.document().isModified(), accepted);
    }
};

QTEST_MAIN(TestFontDialog)
#include "tst_fontdialog.moc"
