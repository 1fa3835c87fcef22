// The program's start-up and single-instance guard, each run in processes of
// its own (tests/app/startup_helper.cpp) with a private home, temp folder and
// copy of the program.

#include "CSqliteDBManager.h"
#include "CT1AppConfig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One start-up scene: a home, a temp folder shared by the processes started
// in it, and the program (the helper, or a copy of it in a folder of its own).
class Scene
{
public:
    // Builds the scene's folder tree inside a fresh temporary folder. The runtime folder gets
    // owner-only permissions because Qt accepts a runtime folder only when its user alone can
    // enter it. The helper is copied rather than run in place, so every scene has its own program
    // folder. If the copy fails, QVERIFY only returns from the constructor: the test is marked
    // failed and m_program names a file that does not exist.
    Scene()
    {
        QDir root(m_dir.path());
        root.mkpath(QStringLiteral("home/.config"));
        root.mkpath(QStringLiteral("home/.local/share"));
        root.mkpath(QStringLiteral("home/.cache"));
        root.mkpath(QStringLiteral("home/.run"));
        root.mkpath(QStringLiteral("tmp"));
        QFile::setPermissions(path(QStringLiteral("home/.run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A copy of its own in <scene>/prog/bin, so that the "gr_path.ini"
        // beside the program is this scene's alone.
        root.mkpath(QStringLiteral("prog/bin"));
        m_program = path(QStringLiteral("prog/bin/quillet_startup_helper"));
        QVERIFY(QFile::copy(QStringLiteral(QUILLET_STARTUP_HELPER), m_program));
    }

    // Joins a path below the scene root. configurationPrecedence passes an empty string here to
    // get the root itself for its {scene} placeholder.
    QString path(const QString& relative) const { return QDir(m_dir.path()).filePath(relative); }
    QString home() const { return path(QStringLiteral("home")); }
    QString documents() const { return path(QStringLiteral("home/Documents/quillet")); }
    // The program's data folder as Qt's data location resolves it with XDG_DATA_HOME pointing at
    // home/.local/share. The run folder, which holds the log and one of the two gr_path.ini files,
    // lies below it.
    QString appLocal() const { return path(QStringLiteral("home/.local/share/Talvero/quillet_2024d")); }
    QString runDir() const { return appLocal() + QStringLiteral("/run"); }
    QString tmp() const { return path(QStringLiteral("tmp")); }
    QString program() const { return m_program; }
    // The folder holding the program copy, <scene>/prog/bin. The {parent} placeholder in
    // configurationPrecedence is the folder above it, <scene>/prog.
    QString programDir() const { return QFileInfo(m_program).absolutePath(); }

    // Creates any missing parent folders first, so callers can write straight into the run folder
    // or the common folder before the program has made them. Truncate replaces earlier content
    // instead of appending to it.
    void writeFile(const QString& file, const QByteArray& content) const
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

    // A row in the program's database, made as the program makes it.
    void storePreference(const QString& key, const QString& value) const
    {
        // Goes through the program's own database manager, so the file and its tb_config row have
        // the layout the program expects. open() returning 0 is taken as success. The common
        // folder is made first because the database file lives in it.
        CSqliteDBManager db;
        CString folder = documents() + QStringLiteral("/common");
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(db.open(folder), 0);
        db.setConfigValue(key.toUtf8().constData(), value, 0);
        db.close();
    }

    // Changes to the environment of the next starts (an empty value removes
    // the variable).
    QMap<QString, QString> overrides;

    // Starts from this process's environment, so PATH and the like stay, then points HOME and
    // every XDG folder into the scene so no start touches the real user's files. The offscreen
    // platform lets the helper show its window without a display.
    QProcessEnvironment environment(const QString& report, const QString& release = QString()) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home() + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home() + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home() + QStringLiteral("/.run"));
        env.insert(QStringLiteral("TMPDIR"), tmp());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUILLET_HELPER_REPORT"), report);
        // Removed rather than left alone, so a release variable inherited from the test's own
        // environment can never make a start wait for a file.
        if (release.isEmpty())
            env.remove(QStringLiteral("QUILLET_HELPER_RELEASE"));
        else
            env.insert(QStringLiteral("QUILLET_HELPER_RELEASE"), release);
        // Overrides are applied last, so they beat the fixed entries above. For example,
        // XDG_RUNTIME_DIR mapped to an empty string removes the runtime folder set a few lines
        // earlier.
        for (auto it = overrides.cbegin(); it != overrides.cend(); ++it) {
            if (it.value().isEmpty())
                env.remove(it.key());
            else
                env.insert(it.key(), it.value());
        }
        return env;
    }

    // Starts the program; with a release file it stays running until that
    // file exists.
    void start(QProcess& process, const QString& name, const QString& release = QString()) const
    {
        // The report file is named after the start, so several processes in one scene write
        // separate reports. Standard error is forwarded to the test's own output, which puts the
        // helper's warnings in the test log.
        process.setProcessEnvironment(environment(reportOf(name), release));
        process.setWorkingDirectory(home());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(m_program, QStringList());
    }

    // For example, "first" becomes <scene>/first.json. waitUntilRunning looks for the same name
    // with ".ready" added.
    QString reportOf(const QString& name) const { return path(name + QStringLiteral(".json")); }

    // Runs the program to its end and returns its report.
    QJsonObject run(const QString& name = QStringLiteral("run")) const
    {
        // Waits up to 30 s. A start that hangs is killed and reaped, so it cannot outlive the
        // scene's folder, and the caller gets an empty report.
        QProcess process;
        start(process, name);
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
            qWarning("the program did not end");
            return QJsonObject();
        }
        // The exit code the tests check is the one recorded in this report, not QProcess's own.
        return readJson(reportOf(name));
    }

    // A missing file or text that is not JSON both give an empty object, so later lookups see
    // absent values rather than failing here.
    static QJsonObject readJson(const QString& file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return QJsonObject();
        return QJsonDocument::fromJson(f.readAll()).object();
    }

    // Waits until a program started with a release file has its window up.
    bool waitUntilRunning(const QString& name) const
    {
        // Polls every 20 ms for at most 1500 rounds, about 30 s. The final check is repeated after
        // the loop so that a file appearing during the last sleep still counts.
        const QString ready = reportOf(name) + QStringLiteral(".ready");
        for (int i = 0; i < 1500 && !QFileInfo::exists(ready); ++i)
            QThread::msleep(20);
        return QFileInfo::exists(ready);
    }

private:
    // Removed with everything in it when the scene is destroyed. The tests declare their QProcess
    // objects after the Scene, so those are destroyed, and any process still running is killed,
    // before the folder goes.
    QTemporaryDir m_dir;
    QString m_program;
};

// Reads the whole file and splits it on newlines, dropping the one empty entry left by a final
// newline: "a\nb\n" gives ["a", "b"]. A file that cannot be opened gives an empty list.
QStringList logLines(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The texts of the log lines after their "Log: yyyy-MM-dd HH:mm:ss " prefix;
// an entry "BAD: ..." for a line of any other shape.
QStringList logTexts(const QStringList& lines)
{
    // Checks only the shape of the timestamp, not its value. A line of "Log: " followed by a
    // timestamp in this shape and then "check 90" yields "check 90".
    static const QRegularExpression shape(QStringLiteral("^Log: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d (.*)$"));
    QStringList texts;
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = shape.match(line);
        // Keeping a malformed line, marked, makes it show in a failing QCOMPARE instead of
        // vanishing from the list.
        texts << (m.hasMatch() ? m.captured(1) : QStringLiteral("BAD: ") + line);
    }
    return texts;
}

// Missing or unreadable files give an empty array. So for a path that is absent or is a folder,
// the before and after contents compare equal.
QByteArray fileContent(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A database of the program whose header tells SQLite to open it read-only
// (a file format write version above 2), which holds for root too.
void markReadOnly(const Scene& scene, const QString& database)
{
    // A preference is stored first, so the file exists as a database the program itself made. Only
    // then is one header byte changed: byte 18 of an SQLite header holds the file format write
    // version.
    scene.storePreference(QStringLiteral("FontSize"), QStringLiteral("11"));
    QFile f(database);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(18));
    QVERIFY(f.putChar(3));
}

QJsonArray messages(const QJsonObject& report)
{
    // A report without a "messages" entry gives an empty array, so such a start counts as having
    // shown no box.
    return report.value(QStringLiteral("messages")).toArray();
}

// Each box the program asked for, as "kind | title | text | parent or none".
QStringList boxes(const QJsonObject& report)
{
    // For example, an entry with kind "critical", title "Error" and hadParent false becomes
    // "critical | Error | <text> | none". A missing field becomes an empty string, or "none" for
    // the parent.
    QStringList list;
    for (const QJsonValue& v : messages(report)) {
        const QJsonObject m = v.toObject();
        list << QStringList(
                    {m.value(QStringLiteral("kind")).toString(), m.value(QStringLiteral("title")).toString(),
                     m.value(QStringLiteral("text")).toString(),
                     m.value(QStringLiteral("hadParent")).toBool() ? QStringLiteral("parent") : QStringLiteral("none")})
                    .join(QStringLiteral(" | "));
    }
    return list;
}

QJsonObject running(const QJsonObject& report)
{
    // Absent when the helper never reached its running stage. The empty object then makes every
    // windowShown or dbOpened check read false.
    return report.value(QStringLiteral("running")).toObject();
}

QJsonObject config(const QJsonObject& report)
{
    // The settings the running program ended with, nested inside the running object.
    return running(report).value(QStringLiteral("config")).toObject();
}

// A lock held by this test process on a file, as another process would
// hold the program's gate or lock file; let go when it ends.
class HeldLock
{
public:
    // Creates the file if it is missing. The lock is asked for without blocking, so the test never
    // hangs on a lock someone else holds; held() is then false. O_CLOEXEC keeps the descriptor,
    // and with it the flock, out of the programs this test starts.
    HeldLock(const QString& path, int operation)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        m_held = m_fd >= 0 && ::flock(m_fd, operation | LOCK_NB) == 0;
    }
    // Closing the only descriptor releases the flock. The file itself stays.
    ~HeldLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool held() const { return m_held; }

private:
    int m_fd = -1;
    bool m_held = false;
};

// A user that is not this one, for files made as another user's.
const uid_t OTHER_USER = 65534;

// Leaves the starts of the scene without a runtime folder: none is set, and
// the one Qt falls back to in the temporary folder is another user's, as
// when another local user made it first. Takes root.
void withoutRuntimeFolder(Scene& scene)
{
    // An empty override removes the variable for the starts. The folder that Qt would otherwise
    // fall back to, <tmp>/runtime-<user name>, is made first and given away. mkdir fails if it
    // already exists, and chown to another user needs root. A failed QVERIFY returns only from
    // this helper, which is why callers check QTest::currentTestFailed afterwards.
    scene.overrides.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString());
    const struct passwd* user = ::getpwuid(::getuid());
    QVERIFY(user);
    const QByteArray planted = QFile::encodeName(scene.tmp()) + "/runtime-" + QByteArray(user->pw_name);
    QVERIFY(::mkdir(planted.constData(), 0700) == 0);
    QVERIFY(::chown(planted.constData(), OTHER_USER, OTHER_USER) == 0);
}

// The processes, other than this one, whose environment holds the entry
// ("NAME=value"), as "pid command line".
QStringList processesWithEnvironment(const QByteArray& entry)
{
    QStringList found;
    // Every numeric entry in /proc is a process. "self" and other names fail the number check and
    // are skipped, as is this test process.
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        bool number = false;
        if (pid.toLongLong(&number) == QCoreApplication::applicationPid() || !number)
            continue;
        // Entries are split on NUL and compared whole, so "NAME=value" must match exactly, not as
        // a prefix. For processes of other users environ cannot be read; the empty content matches
        // nothing.
        const QList<QByteArray> environment = fileContent(QStringLiteral("/proc/%1/environ").arg(pid)).split('\0');
        if (environment.contains(entry)) {
            QByteArray command = fileContent(QStringLiteral("/proc/%1/cmdline").arg(pid));
            // Arguments in cmdline are NUL-separated; turning them into spaces and trimming the
            // trailing one gives a readable command line.
            command.replace('\0', ' ');
            found << pid + QLatin1Char(' ') + QString::fromLocal8Bit(command.trimmed());
        }
    }
    return found;
}

} // namespace

// Each slot builds its own Scene, so no files, overrides or processes carry from one test to the
// next.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // A start in an empty home must end normally with no box. It must also leave the documents,
    // common and data folders, the database, and a log with a known sequence of entries.
    void firstStartSetsUpFoldersLogAndDatabase()
    {
        Scene scene;
        const QJsonObject report = scene.run();
        QCOMPARE(report.value(QStringLiteral("exitCode")).toInt(), 0);
        QCOMPARE(messages(report).size(), 0);

        const QJsonObject app = running(report);
        QVERIFY(app.value(QStringLiteral("windowShown")).toBool());
        QVERIFY(app.value(QStringLiteral("dbOpened")).toBool());
        QCOMPARE(app.value(QStringLiteral("appTitle")).toString(), QStringLiteral("Quillet"));
        QCOMPARE(app.value(QStringLiteral("floatSwitch")).toBool(), true);
        QCOMPARE(app.value(QStringLiteral("defaultDecimals")).toInt(), 0);
        QCOMPARE(app.value(QStringLiteral("largeTextVersion")).toInt(), 65942);
        QCOMPARE(app.value(QStringLiteral("largeTextSize")).toInt(), 10240);
        QCOMPARE(app.value(QStringLiteral("docsDir")).toString(), scene.documents() + QStringLiteral("/2024"));
        QCOMPARE(app.value(QStringLiteral("commonDir")).toString(), scene.documents() + QStringLiteral("/common"));
        QCOMPARE(app.value(QStringLiteral("runDir")).toString(), scene.runDir());
        QCOMPARE(app.value(QStringLiteral("appDir")).toString(), scene.programDir());
        QCOMPARE(config(report).value(QStringLiteral("RetPath")).toString(),
                 scene.documents() + QStringLiteral("/2024/data"));

        QVERIFY(QFileInfo(scene.documents() + QStringLiteral("/2024/data")).isDir());
        const QString database = scene.documents() + QStringLiteral("/common/mydata01.db");
        QVERIFY(QFileInfo(database).isFile());
        // Qt reports ReadUser and WriteUser for the current user's own access, so those bits are
        // masked off. What is left must be exactly owner read and write, that is mode 0600.
        QCOMPARE(QFile::permissions(database) & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        // The folders the program made are its user's alone.
        const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        const QFile::Permissions userBits = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
        // Each folder, from the Documents folder down to the run folder, must be closed to group
        // and others.
        for (const QString& folder :
             {scene.path(QStringLiteral("home/Documents")), scene.documents(),
              scene.documents() + QStringLiteral("/common"), scene.documents() + QStringLiteral("/2024/data"),
              scene.appLocal(), scene.runDir()})
            QVERIFY2((QFile::permissions(folder) & ~userBits) == ownerOnly, qPrintable(folder));

        // The first line has no timestamp prefix, so it is compared as it stands. Only the lines
        // after it go through logTexts.
        const QStringList lines = logLines(scene.runDir() + QStringLiteral("/log2024.txt"));
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.first(), QStringLiteral("Log file created"));
        const QString debugInfo = QStringLiteral(" Common path : %1/common; data=%1/2024/data").arg(scene.documents());
        const QStringList expected = {
            QStringLiteral("Only one instance of talvero can run"),
            QStringLiteral("run path ") + scene.runDir(),
            QStringLiteral("check 70"),
            QStringLiteral("check 80"),
            scene.runDir() + QStringLiteral("/gr_path.ini"),
            scene.programDir() + QStringLiteral("/gr_path.ini"),
            debugInfo,
            QStringLiteral("check 90"),
        };
        // Compares the whole sequence, so a missing, extra or reordered entry fails. Nine lines in
        // all: the header and eight entries.
        QCOMPARE(logTexts(lines.mid(1)), expected);
    }

    void programLogIsCreatedAnewAtEachStart()
    {
        // The first start makes the log; a marker line is then appended to it. The second start
        // must start the file over, leaving the header once and the same nine lines as a single
        // start.
        Scene scene;
        QCOMPARE(scene.run().value(QStringLiteral("exitCode")).toInt(), 0);
        const QString log = scene.runDir() + QStringLiteral("/log2024.txt");
        {
            QFile f(log);
            QVERIFY(f.open(QIODevice::Append));
            f.write("left from the earlier start\n");
        }
        QCOMPARE(scene.run().value(QStringLiteral("exitCode")).toInt(), 0);
        const QStringList lines = logLines(log);
        QCOMPARE(lines.first(), QStringLiteral("Log file created"));
        QCOMPARE(lines.count(QStringLiteral("Log file created")), 1);
        QVERIFY(!lines.contains(QStringLiteral("left from the earlier start")));
        QCOMPARE(lines.size(), 9);
    }

    // The box names the database and says why it was refused (%1 the
    // database, %2 where a link at its name leads).
    void databaseThatCannotOpenStopsStartUp_data()
    {
        // blocker picks what is put in the database's way before the start. expected is the reason
        // part of the box, with %1 and %2 filled in by the test.
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("expected");
        QTest::newRow("common folder is a file")
            << "common" << "%1 cannot be created: Not a directory.";
        QTest::newRow("database is a folder") << "database folder" << "%1 is a folder, not a file.";
        QTest::newRow("database is not a database")
            << "garbage" << "SQLite cannot read and write %1: file is not a database.";
        QTest::newRow("database is marked read-only")
            << "read-only" << "SQLite cannot read and write %1: attempt to write a readonly database.";
        QTest::newRow("database is a link to a folder") << "link to folder" << "%2 is a folder, not a file.";
    }

    // Each blocker makes the database unusable in a different way. The start must then stop with
    // one critical box, no running stage and the database path unchanged.
    void databaseThatCannotOpenStopsStartUp()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, expected);
        Scene scene;
        const QString common = scene.documents() + QStringLiteral("/common");
        const QString database = common + QStringLiteral("/mydata01.db");
        const QString target = scene.path(QStringLiteral("synced"));
        if (blocker == QLatin1String("common")) {
            scene.writeFile(common, "not a folder");
        } else if (blocker == QLatin1String("database folder")) {
            QVERIFY(QDir().mkpath(database));
        } else if (blocker == QLatin1String("garbage")) {
            scene.writeFile(database, QByteArray(4096, 'x'));
        } else if (blocker == QLatin1String("read-only")) {
            markReadOnly(scene, database);
        } else {
            // The last row leaves a symbolic link at the database's name pointing to the folder
            // "synced". The box then names the link's target as %2.
            QVERIFY(QDir().mkpath(target));
            QVERIFY(QDir().mkpath(common));
            QVERIFY(QFile::link(target, database));
        }
        // For the rows where the path is missing or a folder, this is empty and stays empty. For
        // the garbage and read-only rows it is the exact bytes, which the program must not
        // rewrite.
        const QByteArray before = fileContent(database);

        const QJsonObject report = scene.run();
        QCOMPARE(report.value(QStringLiteral("exitCode")).toInt(), -1);
        QVERIFY(!report.contains(QStringLiteral("running")));
        // The reason text has its %1 and %2 filled in first, then goes in as the second argument.
        // A multi-argument arg() fills both places in one pass, so a '%' inside a path is not
        // substituted again.
        QCOMPARE(boxes(report),
                 QStringList(QStringLiteral("critical | Error | Program cannot read/write config file %1.\n%2 | none")
                                 .arg(database, QString(expected).replace("%1", database).replace("%2", target))));

        // After the header only two entries may appear, the second starting with "run path". The
        // log stops before any "check" entry, which shows that start-up ended at the database.
        const QStringList texts = logTexts(logLines(scene.runDir() + QStringLiteral("/log2024.txt")).mid(1));
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts.last().startsWith(QStringLiteral("run path ")));
        QCOMPARE(fileContent(database), before);
    }

    // A database kept on another disk or in a synced folder, with a link at
    // its name in the common folder, opens: the program starts on its data
    // and the link stays.
    void linkedDatabaseOpensAtStartUp()
    {
        // The database is made with FontSize set to 11, moved to <scene>/synced and replaced by a
        // link. Reading FontSize back as 11 proves that the data came through the link.
        Scene scene;
        scene.storePreference(QStringLiteral("FontSize"), QStringLiteral("11"));
        const QString database = scene.documents() + QStringLiteral("/common/mydata01.db");
        const QString kept = scene.path(QStringLiteral("synced/mydata01.db"));
        QVERIFY(QDir().mkpath(scene.path(QStringLiteral("synced"))));
        QVERIFY(QFile::rename(database, kept));
        QVERIFY(QFile::link(kept, database));

        const QJsonObject report = scene.run();
        QCOMPARE(report.value(QStringLiteral("exitCode")).toInt(), 0);
        QCOMPARE(boxes(report), QStringList());
        QVERIFY(running(report).value(QStringLiteral("dbOpened")).toBool());
        QCOMPARE(config(report).value(QStringLiteral("FontSize")).toString(), QStringLiteral("11"));
        QVERIFY(QFileInfo(database).isSymLink());
        // The link was made with an absolute target, so after the start it must still point to
        // exactly that path and not have been replaced by a plain file.
        QCOMPARE(QFileInfo(database).symLinkTarget(), kept);
        QVERIFY(QFileInfo(kept).isFile());
    }

    // A plain file sits where the run folder would be made. The start still goes on to its window,
    // with one information box, and leaves the file as it was.
    void runFolderThatCannotBeCreatedIsReportedAndStartUpGoesOn()
    {
        Scene scene;
        scene.writeFile(scene.runDir(), "a file where the run folder belongs");
        const QJsonObject report = scene.run();
        QCOMPARE(report.value(QStringLiteral("exitCode")).toInt(), 0);
        QVERIFY(running(report).value(QStringLiteral("windowShown")).toBool());
        QCOMPARE(boxes(report), QStringList(QStringLiteral("information | Quillet | App folder is read only! | none")));
        QVERIFY(QFileInfo(scene.runDir()).isFile());
    }

    // Which source sets a setting: a stored preference wins over the
    // program-folder file, which wins over the run-folder file, which wins
    // over the built-in value. Only preference keys are taken from the
    // database.
    void configurationPrecedence_data()
    {
        // Rows give one key with its value in each source. An empty cell means the source does not
        // set it, and "(empty)" puts a blank value in the run-folder file.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("runFile"); // the key's value in the run-folder file, if any
        QTest::addColumn<QString>("progFile"); // and in the program-folder file
        QTest::addColumn<QString>("expected"); // {parent} = the folder above the program's
        QTest::addColumn<QString>("stored"); // the key's row in tb_config before the start, if any

        QTest::newRow("LeftPaneSize built in") << "LeftPaneSize"
                                               << ""
                                               << ""
                                               << "270"
                                               << "";
        QTest::newRow("LeftPaneSize run file") << "LeftPaneSize"
                                               << "300"
                                               << ""
                                               << "300"
                                               << "";
        QTest::newRow("LeftPaneSize program file") << "LeftPaneSize"
                                                   << ""
                                                   << "350"
                                                   << "350"
                                                   << "";
        QTest::newRow("LeftPaneSize both") << "LeftPaneSize"
                                           << "300"
                                           << "350"
                                           << "350"
                                           << "";
        QTest::newRow("PDFPATH default folder") << "PDFPATH"
                                                << ""
                                                << ""
                                                << "{parent}/pdf"
                                                << "";
        QTest::newRow("PDFPATH run file") << "PDFPATH"
                                          << "/srv/pdf-run"
                                          << ""
                                          << "/srv/pdf-run"
                                          << "";
        QTest::newRow("PDFPATH both") << "PDFPATH"
                                      << "/srv/pdf-run"
                                      << "/srv/pdf-prog"
                                      << "/srv/pdf-prog"
                                      << "";
        QTest::newRow("JAVACLASSPATH default") << "JAVACLASSPATH"
                                               << ""
                                               << ""
                                               << "{parent}/bin/pdfcore13.jar:{parent}/bin/mr.jar"
                                               << "";
        // Rows for hosts, paths and keys compare against CT1AppConfig's own constants, so only
        // which source wins is under test, not the built-in text.
        QTest::newRow("EOLSERVER mode default") << "EOLSERVER"
                                                << ""
                                                << "" << CT1AppConfig::kAgencyHost << "";
        QTest::newRow("EOLSERVER run file") << "EOLSERVER"
                                            << "127.0.0.1:8443"
                                            << ""
                                            << "127.0.0.1:8443"
                                            << "";
        QTest::newRow("EOLSERVER both") << "EOLSERVER"
                                        << "127.0.0.1:1"
                                        << "127.0.0.1:2"
                                        << "127.0.0.1:2"
                                        << "";
        // A blank value in a file does not clear the setting: the built-in host remains.
        QTest::newRow("EOLSERVER emptied in a file") << "EOLSERVER"
                                                     << "(empty)"
                                                     << "" << CT1AppConfig::kAgencyHost << "";
        QTest::newRow("PrintServer mode default") << "PrintServer"
                                                  << ""
                                                  << "" << CT1AppConfig::kPrintServiceHost << "";
        QTest::newRow("PrintXmlPath default") << "PrintXmlPath"
                                              << ""
                                              << "" << CT1AppConfig::kPrintXmlPath << "";
        QTest::newRow("PrintReturnPath run file") << "PrintReturnPath"
                                                  << "/render/qlt"
                                                  << ""
                                                  << "/render/qlt"
                                                  << "";
        QTest::newRow("PrintReturnPath emptied in a file") << "PrintReturnPath"
                                                           << "(empty)"
                                                           << "" << CT1AppConfig::kPrintReturnPath << "";
        QTest::newRow("QuorvelClientKey default") << "QuorvelClientKey"
                                                  << ""
                                                  << "" << CT1AppConfig::kQuorvelClientKey << "";
        QTest::newRow("QuorvelClientKey run file") << "QuorvelClientKey"
                                                   << "ABCDEFGHJKLMNPQRSTUVWXY2"
                                                   << ""
                                                   << "ABCDEFGHJKLMNPQRSTUVWXY2"
                                                   << "";
        QTest::newRow("software code default") << "NetfileSoftwareCode"
                                               << ""
                                               << ""
                                               << "095"
                                               << "";
        QTest::newRow("software code run file") << "EfileSoftwareCode"
                                                << "123"
                                                << ""
                                                << "123"
                                                << "";
        QTest::newRow("TalveroWebServer both") << "TalveroWebServer"
                                               << "a.test"
                                               << "b.test"
                                               << "b.test"
                                               << "";
        QTest::newRow("Netfile20 built in") << "Netfile20"
                                            << ""
                                            << ""
                                            << "true"
                                            << "";
        // A run-folder "0" turns the built-in true into false, and the report gives it back as a
        // JSON bool.
        QTest::newRow("Netfile20 run file") << "Netfile20"
                                            << "0"
                                            << ""
                                            << "false"
                                            << "";
        QTest::newRow("Netfile20 both") << "Netfile20"
                                        << "no"
                                        << "yes"
                                        << "true"
                                        << "";
        QTest::newRow("FilingReport built in") << "FilingReport"
                                               << ""
                                               << ""
                                               << "false"
                                               << "";
        QTest::newRow("FilingReport program file") << "FilingReport"
                                                   << ""
                                                   << "true"
                                                   << "true"
                                                   << "";
        // The program-folder "0" wins over the run-folder "1", so a program-folder file can also
        // turn a setting off.
        QTest::newRow("MODEDEBUG both") << "MODEDEBUG"
                                        << "1"
                                        << "0"
                                        << "false"
                                        << "";
        // With all three sources set, the stored 400 wins over both files.
        QTest::newRow("LeftPaneSize stored") << "LeftPaneSize"
                                             << "300"
                                             << "350"
                                             << "400"
                                             << "400";
        QTest::newRow("LeftPaneSize stored only") << "LeftPaneSize"
                                                  << ""
                                                  << ""
                                                  << "420"
                                                  << "420";
        // A stored "0" beats a program-folder "true".
        QTest::newRow("FilingReport stored") << "FilingReport"
                                             << ""
                                             << "true"
                                             << "false"
                                             << "0";
        QTest::newRow("ShowRelMsg stored") << "ShowRelMsg"
                                           << "0"
                                           << ""
                                           << "true"
                                           << "1";
        QTest::newRow("QuorvelEmail stored") << "QuorvelEmail"
                                             << "a@run.test"
                                             << "b@prog.test"
                                             << "c@db.test"
                                             << "c@db.test";
        QTest::newRow("QVFromEmail stored") << "QVFromEmail"
                                            << ""
                                            << "b@prog.test"
                                            << "c@db.test"
                                            << "c@db.test";
        QTest::newRow("RetPath stored") << "RetPath"
                                        << ""
                                        << ""
                                        << "{scene}/returns"
                                        << "{scene}/returns";
        // These keys are not preferences, so a row for them in tb_config is ignored and the files
        // or the built-in value decide.
        QTest::newRow("EOLSERVER never stored") << "EOLSERVER"
                                                << ""
                                                << "" << CT1AppConfig::kAgencyHost << "stored.test";
        QTest::newRow("MODEDEBUG never stored") << "MODEDEBUG"
                                                << ""
                                                << ""
                                                << "false"
                                                << "1";
        QTest::newRow("PDFPATH never stored") << "PDFPATH"
                                              << "/srv/pdf-run"
                                              << ""
                                              << "/srv/pdf-run"
                                              << "/srv/db";
    }

    // The preference is stored before the files are written, and both are in place before the
    // single start. {scene} is filled into the stored value first, because that text goes into the
    // database.
    void configurationPrecedence()
    {
        QFETCH(QString, key);
        QFETCH(QString, runFile);
        QFETCH(QString, progFile);
        QFETCH(QString, expected);
        QFETCH(QString, stored);
        Scene scene;
        stored.replace(QStringLiteral("{scene}"), scene.path(QString()));
        if (!stored.isEmpty())
            scene.storePreference(key, stored);
        // An empty cell means "not set" and would skip the file, so "(empty)" becomes one space.
        // The file then holds a line "KEY= ".
        if (runFile == QLatin1String("(empty)"))
            runFile = QStringLiteral(" ");
        if (!runFile.isEmpty())
            scene.writeFile(scene.runDir() + QStringLiteral("/gr_path.ini"), (key + '=' + runFile + '\n').toUtf8());
        if (!progFile.isEmpty())
            scene.writeFile(scene.programDir() + QStringLiteral("/gr_path.ini"),
                            (key + '=' + progFile + '\n').toUtf8());

        const QJsonObject report = scene.run();
        QCOMPARE(report.value(QStringLiteral("exitCode")).toInt(), 0);
        // Booleans in the report are turned into "true" or "false", so every row can give its
        // expected value as text.
        const QJsonValue value = config(report).value(key);
        const QString actual = value.isBool() ? QString::fromLatin1(value.toBool() ? "true" : "false")
                                              : value.toString();
        expected.replace(QStringLiteral("{parent}"), scene.path(QStringLiteral("prog")));
        expected.replace(QStringLiteral("{scene}"), scene.path(QString()));
        QCOMPARE(actual, expected);
    }

    void testingMode_data()
    {
        // The same file, with MODEDEBUG=1, Netfile20=1 and a print host, is put in one place or
        // the other.
        QTest::addColumn<QString>("file"); // where MODEDEBUG=1 is set
        QTest::newRow("run-folder file") << "run";
        QTest::newRow("program-folder file") << "program";
    }

    // Testing mode changes the title and switches to the test hosts. Netfile20=1 from the same
    // file still ends false. The print host set in the file is kept.
    void testingMode()
    {
        QFETCH(QString, file);
        Scene scene;
        const QString ini = (file == QLatin1String("run") ? scene.runDir() : scene.programDir()) +
                            QStringLiteral("/gr_path.ini");
        scene.writeFile(ini, "MODEDEBUG=1\nNetfile20=1\nPrintServer=127.0.0.1:9443\n");

        const QJsonObject report = scene.run();
        QCOMPARE(report.value(QStringLiteral("exitCode")).toInt(), 0);
        QCOMPARE(running(report).value(QStringLiteral("appTitle")).toString(), QStringLiteral("Quillet - Testing"));
        const QJsonObject c = config(report);
        QCOMPARE(c.value(QStringLiteral("MODEDEBUG")).toBool(), true);
        QCOMPARE(c.value(QStringLiteral("Netfile20")).toBool(), false);
        QCOMPARE(c.value(QStringLiteral("EOLSERVER")).toString(), QString::fromLatin1(CT1AppConfig::kAgencyTestHost));
        QCOMPARE(c.value(QStringLiteral("eSignHost")).toString(), QString::fromLatin1(CT1AppConfig::kESignTestHost));
        // A host set in a file is never replaced by the mode's default.
        QCOMPARE(c.value(QStringLiteral("PrintServer")).toString(), QStringLiteral("127.0.0.1:9443"));
    }

    void badConfigurationFilesLeaveDefaults_data()
    {
        // content goes into the run-folder file. leftPaneSize is what the program must end with.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("leftPaneSize");
        // Only the last line is a valid setting, so 321 is taken. The unknown key, the bad bool,
        // the empty value and the line without a key all leave their defaults.
        QTest::newRow("unknown keys and bad values") << QByteArray("NoSuchKey=1\nMODEDEBUG=maybe\nNetfile20=\n"
                                                                   "just some words\n=no key\nLeftPaneSize=321\n")
                                                     << "321";
        // The length is given because the bytes contain a NUL, at which the const char*
        // constructor would stop.
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe=\x01\n\x80\x81", 8) << "270";
        QTest::newRow("a folder in place of the file") << QByteArray() << "270";
        // Had the file been readable, it would have switched on testing mode and set 999.
        QTest::newRow("no read permission") << QByteArray("MODEDEBUG=1\nLeftPaneSize=999\n") << "270";
    }

    // Each row must start normally with no box, the plain title and the defaults. Only
    // LeftPaneSize may differ, and only as its row says.
    void badConfigurationFilesLeaveDefaults()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, leftPaneSize);
        Scene scene;
        const QString ini = scene.runDir() + QStringLiteral("/gr_path.ini");
        if (QTest::currentDataTag() == QLatin1String("a folder in place of the file")) {
            // A folder at the file's path; the row's content is not used.
            QVERIFY(QDir().mkpath(ini));
        } else {
            scene.writeFile(ini, content);
            if (QTest::currentDataTag() == QLatin1String("no read permission")) {
                // Root is skipped because permission bits do not stop it. Anyone else gets
                // write-only permission on the file.
                if (geteuid() == 0)
                    QSKIP("root reads any file");
                QVERIFY(QFile::setPermissions(ini, QFileDevice::WriteOwner));
            }
        }
        const QJsonObject report = scene.run();
        QCOMPARE(report.value(QStringLiteral("exitCode")).toInt(), 0);
        QCOMPARE(messages(report).size(), 0);
        QCOMPARE(running(report).value(QStringLiteral("appTitle")).toString(), QStringLiteral("Quillet"));
        const QJsonObject c = config(report);
        QCOMPARE(c.value(QStringLiteral("MODEDEBUG")).toBool(), false);
        QCOMPARE(c.value(QStringLiteral("Netfile20")).toBool(), true);
        QCOMPARE(c.value(QStringLiteral("LeftPaneSize")).toString(), leftPaneSize);
    }

    // The first copy is kept running through its release file while a second runs to its end. The
    // second is warned but completes its own start-up and appends to the shared log.
    void secondInstanceWarnsAndGoesOn()
    {
        Scene scene;
        const QString release = scene.path(QStringLiteral("release"));
        QProcess first;
        scene.start(first, QStringLiteral("first"), release);
        QVERIFY(scene.waitUntilRunning(QStringLiteral("first")));
        // A snapshot of the log while only the first copy has run, so the second copy's part can
        // be told apart afterwards.
        const QStringList firstLog = logLines(scene.runDir() + QStringLiteral("/log2024.txt"));

        const QJsonObject second = scene.run(QStringLiteral("second"));
        QCOMPARE(second.value(QStringLiteral("exitCode")).toInt(), 0);
        QCOMPARE(boxes(second),
                 QStringList(QStringLiteral("information | Quillet | Quillet 2024 is already running! | none")));
        // The second copy completed its own start-up and opened its window.
        QVERIFY(running(second).value(QStringLiteral("windowShown")).toBool());
        // It added to the running copy's log instead of starting it afresh.
        const QStringList log = logLines(scene.runDir() + QStringLiteral("/log2024.txt"));
        QCOMPARE(log.first(), QStringLiteral("Log file created"));
        QCOMPARE(log.count(QStringLiteral("Log file created")), 1);
        // The first copy's lines are still in place, and exactly one "check 90" follows them. This
        // shows the second copy appended to the log rather than rewriting it.
        QCOMPARE(log.mid(0, firstLog.size()), firstLog);
        QCOMPARE(logTexts(log.mid(firstLog.size())).count(QStringLiteral("check 90")), 1);

        // Creating the release file lets the first copy end. It must end cleanly and, having run
        // alone, must never have been warned.
        scene.writeFile(release, "");
        QVERIFY(first.waitForFinished(30000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(messages(Scene::readJson(scene.reportOf(QStringLiteral("first")))).size(), 0);

        // With the first copy gone, the next start is alone again.
        QCOMPARE(messages(scene.run(QStringLiteral("third"))).size(), 0);
    }

    // A warned copy counts as running too: after the first copy ends, a third
    // is still warned while the second runs.
    void everyRunningCopyCounts()
    {
        // Two copies are up at the same time. The first is released, and a third start is still
        // warned because the second runs. The second's own report shows it was warned at its
        // start, and once it ends a fourth start is alone.
        Scene scene;
        const QString releaseFirst = scene.path(QStringLiteral("release1"));
        const QString releaseSecond = scene.path(QStringLiteral("release2"));
        QProcess first;
        scene.start(first, QStringLiteral("first"), releaseFirst);
        QVERIFY(scene.waitUntilRunning(QStringLiteral("first")));
        QProcess second;
        scene.start(second, QStringLiteral("second"), releaseSecond);
        QVERIFY(scene.waitUntilRunning(QStringLiteral("second")));
        scene.writeFile(releaseFirst, "");
        QVERIFY(first.waitForFinished(30000));

        QCOMPARE(boxes(scene.run(QStringLiteral("third"))),
                 QStringList(QStringLiteral("information | Quillet | Quillet 2024 is already running! | none")));
        scene.writeFile(releaseSecond, "");
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(boxes(Scene::readJson(scene.reportOf(QStringLiteral("second")))),
                 QStringList(QStringLiteral("information | Quillet | Quillet 2024 is already running! | none")));
        QCOMPARE(messages(scene.run(QStringLiteral("fourth"))).size(), 0);
    }

    // The guard is the user's own: it lives in the user's runtime folder,
    // named with the user id, and a copy run by another user (another
    // runtime folder) is not warned.
    void guardIsPerUser()
    {
        // The lock file named with the user id appears in the runtime folder, and no plain file
        // appears in the temporary folder. The later start with a different runtime folder is not
        // warned even though the first copy still runs.
        Scene scene;
        const QString release = scene.path(QStringLiteral("release"));
        QProcess first;
        scene.start(first, QStringLiteral("first"), release);
        QVERIFY(scene.waitUntilRunning(QStringLiteral("first")));
        QVERIFY(QFileInfo::exists(scene.home() + QStringLiteral("/.run/QLLT2024_tlvr-%1.lock").arg(::getuid())));
        QCOMPARE(QDir(scene.tmp()).entryList(QDir::Files), QStringList());

        const QString otherRuntime = scene.path(QStringLiteral("other-run"));
        QVERIFY(QDir().mkpath(otherRuntime));
        QFile::setPermissions(otherRuntime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Only starts after this point see the other folder; the first copy keeps the runtime
        // folder it started with.
        scene.overrides.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime);
        QCOMPARE(messages(scene.run(QStringLiteral("other user"))).size(), 0);

        scene.writeFile(release, "");
        QVERIFY(first.waitForFinished(30000));
    }

    // Without a home folder the program refuses to start with one message
    // and makes no folder anywhere.
    void missingHomeFolderRefusesToStart_data()
    {
        // An empty HOME cell means the variable is removed. The other cells name a file and a path
        // that does not exist.
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("expected");
        QTest::newRow("HOME not set") << QString()
                                      << "critical | Quillet | Quillet cannot start: no home folder is set (HOME is "
                                         "empty). | none";
        QTest::newRow("HOME a file")
            << "/etc/hostname"
            << "critical | Quillet | Quillet cannot start: the home folder /etc/hostname is not a folder. | none";
        QTest::newRow("HOME a missing folder")
            << "/nonexistent/quillet-home"
            << "critical | Quillet | Quillet cannot start: the home folder /nonexistent/quillet-home does not "
               "exist. | none";
    }

    // All four variables are removed first, so Qt can only derive folders from HOME, which is then
    // set only when the row gives one.
    void missingHomeFolderRefusesToStart()
    {
        QFETCH(QString, home);
        QFETCH(QString, expected);
        Scene scene;
        // The program's own folders are found through HOME alone here.
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            scene.overrides.insert(QLatin1String(name), QString());
        if (!home.isEmpty())
            scene.overrides.insert(QStringLiteral("HOME"), home);
        // Recorded before the start, so the check afterwards shows that the start did not create
        // /Documents when there was no home to build on.
        const bool rootDocuments = QFileInfo::exists(QStringLiteral("/Documents"));
        const QJsonObject report = scene.run();
        QCOMPARE(report.value(QStringLiteral("exitCode")).toInt(), -1);
        QCOMPARE(boxes(report), QStringList(expected));
        QVERIFY(!running(report).value(QStringLiteral("windowShown")).toBool());
        QCOMPARE(QFileInfo::exists(QStringLiteral("/Documents")), rootDocuments);
        QVERIFY(!QFileInfo::exists(QStringLiteral("/nonexistent")));
        QVERIFY(!QFileInfo::exists(scene.documents()));
    }

    // Another process holding the gate (a copy stopped in its start, or
    // another user's process) does not hold the start up: it waits a moment,
    // then goes on. In the runtime folder, and in the private folder in the
    // temporary folder where there is no runtime folder.
    void startGoesOnWhileTheGateIsHeld_data()
    {
        // The runtime-folder row needs no privileges. The other row removes the runtime folder and
        // needs root.
        QTest::addColumn<bool>("runtimeFolder");
        QTest::newRow("runtime folder") << true;
        QTest::newRow("no runtime folder: the temporary folder") << false;
    }

    // This process holds the gate exclusively for the whole start. The start must not be stopped
    // by it: it ends normally, with no box, and counts itself with its own lock file in the same
    // folder.
    void startGoesOnWhileTheGateIsHeld()
    {
        QFETCH(bool, runtimeFolder);
        Scene scene;
        const QString file = QStringLiteral("QLLT2024_tlvr-%1.lock").arg(::getuid());
        QString folder = scene.home() + QStringLiteral("/.run");
        if (!runtimeFolder) {
            if (::getuid() != 0)
                QSKIP("making files of another user takes root");
            withoutRuntimeFolder(scene);
            // withoutRuntimeFolder can only mark the test failed, so the test stops here itself.
            if (QTest::currentTestFailed())
                return;
            // The user's private folder in the temporary folder, made ahead of the start with
            // owner-only permissions so the gate file can be locked in it.
            folder = scene.tmp() + QStringLiteral("/QLLT2024_tlvr-%1").arg(::getuid());
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        // Released only when the slot returns, after the start has ended. Because of O_CLOEXEC the
        // started program cannot inherit it either.
        const HeldLock gate(folder + QLatin1Char('/') + file + QStringLiteral(".gate"), LOCK_EX);
        QVERIFY(gate.held());

        const QJsonObject report = scene.run();
        QCOMPARE(report.value(QStringLiteral("exitCode")).toInt(), 0);
        QVERIFY(running(report).value(QStringLiteral("windowShown")).toBool());
        QCOMPARE(boxes(report), QStringList());
        // The copy counted itself in the same folder.
        QVERIFY(QFileInfo(folder + QLatin1Char('/') + file).isFile());
        // Only folders may be in the temporary folder: the planted runtime folder and the private
        // one. QDir::Files lists no folders.
        QCOMPARE(QDir(scene.tmp()).entryList(QDir::Files), QStringList());
    }

    // Lock files that are not the user's own are never used: a copy
    // "running" on another user's files (their lock held shared, their gate
    // held) neither warns nor holds the start up. In the temporary folder,
    // another user's folder in the place of the user's private one; in the
    // runtime folder, another user's files.
    void lockFilesOfAnotherUserAreNotUsed_data()
    {
        // Needs root in both rows, since files and folders are handed to another user.
        QTest::addColumn<bool>("runtimeFolder");
        QTest::newRow("another user's files in the runtime folder") << true;
        QTest::newRow("another user's folder in the temporary folder") << false;
    }

    // Files of another user, locked and made writable for all, sit where the user's own would be.
    // The start must neither be warned nor wait, and must create nothing beside them.
    void lockFilesOfAnotherUserAreNotUsed()
    {
        QFETCH(bool, runtimeFolder);
        if (::getuid() != 0)
            QSKIP("making files of another user takes root");
        Scene scene;
        const QString file = QStringLiteral("QLLT2024_tlvr-%1.lock").arg(::getuid());
        QString folder = scene.home() + QStringLiteral("/.run");
        if (!runtimeFolder) {
            withoutRuntimeFolder(scene);
            if (QTest::currentTestFailed())
                return;
            folder = scene.tmp() + QStringLiteral("/QLLT2024_tlvr-%1").arg(::getuid());
            QVERIFY(QDir().mkpath(folder));
            // In this row the private folder itself belongs to the other user; 0777 lets the
            // program create files in it if it were to try.
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
            QVERIFY(::chown(QFile::encodeName(folder).constData(), OTHER_USER, OTHER_USER) == 0);
        }
        // The lock is held shared and the gate exclusive, as a running copy of that user would
        // hold them. Both are taken while this process still owns the files.
        const QString lockFile = folder + QLatin1Char('/') + file;
        const HeldLock lock(lockFile, LOCK_SH);
        const HeldLock gate(lockFile + QStringLiteral(".gate"), LOCK_EX);
        QVERIFY(lock.held() && gate.held());
        // Ownership is changed after the locks are taken; flock locks stay held when a file
        // changes owner. Mode 0666 leaves the files open to writing, so only the owner check can
        // keep the program off them.
        for (const QString& path : {lockFile, lockFile + QStringLiteral(".gate")}) {
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0666) == 0);
            QVERIFY(::chown(QFile::encodeName(path).constData(), OTHER_USER, OTHER_USER) == 0);
        }

        QElapsedTimer took;
        took.start();
        const QJsonObject report = scene.run();
        QCOMPARE(report.value(QStringLiteral("exitCode")).toInt(), 0);
        QVERIFY(running(report).value(QStringLiteral("windowShown")).toBool());
        // Not warned: the other user's held lock did not count.
        QCOMPARE(boxes(report), QStringList());
        // Not waited for: the gate was not even tried.
        QVERIFY2(took.elapsed() < 20000, qPrintable(QString::number(took.elapsed())));
        // Hidden files are listed too. Exactly the two planted files, in name order, must remain,
        // so no file was added in their place.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList({file, file + QStringLiteral(".gate")}));
    }

    // Started under X without a session bus, the program leaves no process
    // behind when it ends: no session bus is launched for it (Qt's
    // accessibility bridge would have D-Bus launch one when the window
    // shows).
    void startWithoutSessionBusLeavesNoProcess()
    {
        // Skipped without an X server to start. "-displayfd 1" makes the server write its display
        // number to standard output, followed by a newline, once it is ready.
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            QSKIP("Xvfb is not installed");
        QProcess server;
        server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("800x600x24")});
        QVERIFY(server.waitForStarted(10000));
        QByteArray display;
        // Reads for at most 100 rounds of 100 ms, about 10 s, until the newline arrives.
        for (int i = 0; i < 100 && !display.contains('\n'); ++i) {
            server.waitForReadyRead(100);
            display += server.readAllStandardOutput();
        }
        display = display.trimmed();
        QVERIFY2(!display.isEmpty(), "Xvfb gave no display");

        Scene scene;
        // The xcb platform replaces offscreen for this start. With the bus address and X authority
        // removed, nothing but the environment can lead to a session bus.
        scene.overrides.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(display));
        scene.overrides.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        scene.overrides.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString());
        scene.overrides.insert(QStringLiteral("XAUTHORITY"), QString());
        const QJsonObject report = scene.run();
        QCOMPARE(report.value(QStringLiteral("exitCode")).toInt(), 0);
        QVERIFY(running(report).value(QStringLiteral("windowShown")).toBool());

        // Everything the program started carries its environment.
        const QStringList left =
            processesWithEnvironment("QUILLET_HELPER_REPORT=" + QFile::encodeName(scene.reportOf(QStringLiteral("run"))));
        // Leftover processes are stopped, and the X server ended, before the comparison. A failing
        // QCOMPARE returns at once and would otherwise leave them running.
        for (const QString& process : left)
            ::kill(pid_t(process.section(QLatin1Char(' '), 0, 0).toLongLong()), SIGTERM);
        server.terminate();
        server.waitForFinished(10000);
        QCOMPARE(left, QStringList());
    }

    // A copy killed without a chance to clean up leaves its lock file behind. The lock file must
    // not make later starts think a copy is running.
    void guardLeftByKilledProcessDoesNotBlockLaterStarts()
    {
        Scene scene;
        QProcess victim;
        // The release file is never written, so the copy stays up until it is killed.
        scene.start(victim, QStringLiteral("victim"), scene.path(QStringLiteral("never")));
        QVERIFY(scene.waitUntilRunning(QStringLiteral("victim")));
        // The kernel releases a flock when its process dies, so the file stays but is no longer
        // held.
        victim.kill();
        QVERIFY(victim.waitForFinished(30000));

        // The killed copy left its lock file behind, no longer held.
        QVERIFY(QFileInfo::exists(scene.home() + QStringLiteral("/.run/QLLT2024_tlvr-%1.lock").arg(::getuid())));

        // Two starts in a row, so that the first start after the kill is shown not to leave
        // anything that warns the next. Any boxes shown are named in the failure message.
        for (const QString& name : {QStringLiteral("after1"), QStringLiteral("after2")}) {
            const QJsonObject report = scene.run(name);
            QCOMPARE(report.value(QStringLiteral("exitCode")).toInt(), 0);
            const QStringList shown = boxes(report);
            QVERIFY2(shown.isEmpty(), qPrintable(name + QStringLiteral(": ") + shown.join(QStringLiteral("; "))));
        }
    }
};

// The test process itself needs no GUI, so it runs on a QCoreApplication; the windows exist only
// in the started programs.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
