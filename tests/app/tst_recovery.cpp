// Recovery after a crash: a program killed after an edit leaves its unsaved
// work behind, and the next program offers it back, each program its own.
#include "AppFixture.h"
#include "TestSupport.h"
#include "persist/PreferenceFile.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A settings folder where the wizard does not start with the program.
void prepareHome(const QString& home) {
    const QString folder = home + QStringLiteral("/Morvantile_CL");
    QDir().mkpath(folder);
    WritePreference(folder, QStringLiteral("amaster.dat"), preferenceText(false));
}

// A real program that typed `caption` into a new text (after saving to `file`,
// when given) and now runs until it is killed.
std::unique_ptr<QProcess> editingProgram(const QString& home, const QString& caption,
                                         const QString& file = {}) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(env);
    QStringList args{caption};
    if (!file.isEmpty())
        args << file;
    p->start(QStringLiteral(EDIT_THEN_DIE), args);
    if (!p->waitForStarted(10000))
        qFatal("the editing program did not start");
    while (!p->readAllStandardOutput().contains("ready")) {
        if (!p->waitForReadyRead(60000))
            qFatal("the editing program did not make its edit");
    }
    return p;
}

void kill(QProcess& p) {
    p.kill(); // SIGKILL: no clean-up of any kind
    p.waitForFinished(10000);
}

QStringList captions(App& a) {
    QStringList out;
    a.document().tree().forEach([&](TObjectNode* n) {
        if (n->object)
            out << n->object->label.caption;
    });
    return out;
}
} // namespace

class TestRecovery : public QObject {
    Q_OBJECT

private slots:
    void aKilledProgramsEditIsOfferedBack() {
        QTemporaryDir home, dir;
        prepareHome(home.path());
        const QString file = dir.filePath("saved.morvcl");
        auto p = editingProgram(home.path(), QStringLiteral("Несохранённое"), file);
        kill(*p);
        {
            AppFixture f({}, home.path(), WizardAtStart::AsStored, {true});
            App& a = *f.app;
            QCOMPARE(f.dialogs->questions,
                     QStringList{"Программа была завершена аварийно. Восстановить несохранённый проект?"});
            QCOMPARE(captions(a), QStringList{"Несохранённое"});
            QVERIFY(a.document().isModified());
            QCOMPARE(a.mainWindow().statusText(1), QStringLiteral("*"));
            QCOMPARE(a.document().fileName(), file);
            QCOMPARE(a.mainWindow().windowTitle(), QStringLiteral("Morvantile_CL: ") + file);
            // Recovered once: a program that ends properly leaves nothing behind.
        }
        AppFixture again({}, home.path(), WizardAtStart::AsStored, {true});
        QVERIFY(again.dialogs->questions.isEmpty());
        QVERIFY(captions(*again.app).isEmpty());
    }

    void declinedWorkIsRemoved() {
        QTemporaryDir home;
        prepareHome(home.path());
        auto p = editingProgram(home.path(), QStringLiteral("Ненужное"));
        kill(*p);
        {
            AppFixture f({}, home.path(), WizardAtStart::AsStored, {false});
            QCOMPARE(f.dialogs->questions.size(), 1);
            QVERIFY(captions(*f.app).isEmpty());
            QVERIFY(!f.app->document().isModified());
        }
        AppFixture again({}, home.path(), WizardAtStart::AsStored, {true});
        QVERIFY(again.dialogs->questions.isEmpty());
    }

    // Two programs killed at once; two programs started later recover one
    // each, never the same one, and a running program's work is never offered.
    void twoProgramsRecoverTheirOwn() {
        QTemporaryDir home;
        prepareHome(home.path());
        auto first = editingProgram(home.path(), QStringLiteral("Первое"));
        auto second = editingProgram(home.path(), QStringLiteral("Второе"));
        {
            AppFixture whileRunning({}, home.path(), WizardAtStart::AsStored, {true});
            QVERIFY(whileRunning.dialogs->questions.isEmpty());
        }
        kill(*first);
        kill(*second);
        AppFixture a({}, home.path(), WizardAtStart::AsStored, {true});
        AppFixture b({}, home.path(), WizardAtStart::AsStored, {true});
        QStringList recovered = captions(*a.app) + captions(*b.app);
        recovered.sort();
        QCOMPARE(recovered, (QStringList{"Второе", "Первое"}));
        QCOMPARE(captions(*a.app).size(), 1);
        QVERIFY(a.app->document().isModified() && b.app->document().isModified());
    }
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
