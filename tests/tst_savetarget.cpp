// Saving a file whole, without a window: where a name leads (SaveTarget) and
// what stands there, and writing a regular file or a new one, or nothing at
// all (writeWholeFile), in a scratch folder of FIFOs, sockets, devices,
// links and full or read-only file systems.

#include "platform/SaveTarget.h"
#include "platform/WholeFile.h"
#include "tests/support/FileNodes.h"
#include "tests/support/ScratchMount.h"
#include "tests/support/WithoutOverride.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <cerrno>
#include <optional>

using namespace tessivarne;

Q_DECLARE_METATYPE(FileKind)

namespace {

std::string local(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

bool put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every entry of a folder, hidden ones too: a temporary file left behind
// shows here.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

struct stat statusOf(const QString& path)
{
    struct stat status { };
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// A scratch folder with one of every kind of file, and links to each:
//   file (regular), folder/, fifo, socket, device (as root)
//   to-file, to-folder, to-fifo, to-socket, to-device: links to each
//   to-to-file -> to-file, dangling -> new.tsv, loop-a <-> loop-b,
//   folder/up -> ../file
struct Scene {
    QTemporaryDir dir;
    std::optional<BoundSocket> socket;
    bool device = false;

    QString path(const QString& name) const { return dir.filePath(name); }

    bool make()
    {
        socket.emplace(path("socket"));
        device = makeDevice(path("device"));
        bool made = dir.isValid() && put(path("file"), "the old contents") && QDir(dir.path()).mkdir("folder")
            && makeFifo(path("fifo")) && socket->bound();
        for (const char* name : {"file", "folder", "fifo", "socket", "device"})
            made = made && makeLink(name, path(QStringLiteral("to-") + name));
        return made && makeLink("to-file", path("to-to-file")) && makeLink("new.tsv", path("dangling"))
            && makeLink("loop-b", path("loop-a")) && makeLink("loop-a", path("loop-b"))
            && makeLink("../file", path("folder/up"));
    }
};

}  // namespace

class TestSaveTarget : public QObject {
    Q_OBJECT

private slots:
    void findsWhereANameLeads_data();
    void findsWhereANameLeads();
    void writesANewFile();
    void replacesARegularFile();
    void writesThroughALinkAndKeepsIt();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();
    void failureLeavesEverythingAsItWas_data();
    void failureLeavesEverythingAsItWas();
};

void TestSaveTarget::findsWhereANameLeads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("file");  // in the scene; empty: the name itself
    QTest::addColumn<int>("error");

    QTest::newRow("nothing there") << "new.tsv" << FileKind::None << false << "" << 0;
    QTest::newRow("regular file") << "file" << FileKind::Regular << false << "" << 0;
    QTest::newRow("folder") << "folder" << FileKind::Folder << false << "" << 0;
    QTest::newRow("FIFO") << "fifo" << FileKind::Fifo << false << "" << 0;
    QTest::newRow("socket") << "socket" << FileKind::Socket << false << "" << 0;
    QTest::newRow("device") << "device" << FileKind::Device << false << "" << 0;
    QTest::newRow("link to a regular file") << "to-file" << FileKind::Regular << true << "file" << 0;
    QTest::newRow("link to a folder") << "to-folder" << FileKind::Folder << true << "folder" << 0;
    QTest::newRow("link to a FIFO") << "to-fifo" << FileKind::Fifo << true << "fifo" << 0;
    QTest::newRow("link to a socket") << "to-socket" << FileKind::Socket << true << "socket" << 0;
    QTest::newRow("link to a device") << "to-device" << FileKind::Device << true << "device" << 0;
    QTest::newRow("link to a link") << "to-to-file" << FileKind::Regular << true << "file" << 0;
    QTest::newRow("link to nothing yet") << "dangling" << FileKind::None << true << "new.tsv" << 0;
    QTest::newRow("link up from a folder") << "folder/up" << FileKind::Regular << true << "file" << 0;
    QTest::newRow("loop of links") << "loop-a" << FileKind::Link << false << "" << ELOOP;
    QTest::newRow("a file as a folder") << "file/x" << FileKind::None << false << "" << ENOTDIR;
}

void TestSaveTarget::findsWhereANameLeads()
{
    QFETCH(QString, name);
    QFETCH(FileKind, kind);
    QFETCH(bool, throughLink);
    QFETCH(QString, file);
    QFETCH(int, error);
    Scene scene;
    QVERIFY(scene.make());
    if (name.contains("device") && !scene.device)
        QSKIP("cannot make a device here (needs root)");

    const SaveTarget target(local(scene.path(name)));
    QCOMPARE(target.error(), error);
    if (error != 0)
        return;
    QCOMPARE(target.kind(), kind);
    QCOMPARE(target.throughLink(), throughLink);
    // A link's file is told with its folders written out.
    const QString expected =
        file.isEmpty() ? scene.path(name) : QDir(scene.dir.path()).canonicalPath() + u'/' + file;
    QCOMPARE(QFile::decodeName(target.file().c_str()), expected);
    QCOMPARE(target.writable(), kind == FileKind::None || kind == FileKind::Regular);
}

void TestSaveTarget::writesANewFile()
{
    QTemporaryDir dir;
    const mode_t mask = ::umask(022);
    const FileWrite write = writeWholeFile(local(dir.filePath("run.tsv")), "t\ta\n");
    ::umask(mask);
    QVERIFY(write.written());
    QCOMPARE(contentsOf(dir.filePath("run.tsv")), QByteArray("t\ta\n"));
    // As any new file: what the umask leaves of rw-rw-rw-.
    QCOMPARE(statusOf(dir.filePath("run.tsv")).st_mode & 07777, mode_t(0644));
    QCOMPARE(entriesOf(dir.path()), QStringList{"run.tsv"});
}

void TestSaveTarget::replacesARegularFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("run.tsv");
    QVERIFY(put(file, "the old contents, longer than the new ones"));
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const bool root = ::geteuid() == 0;
    if (root)
        QCOMPARE(::chown(QFile::encodeName(file).constData(), 65534, 65534), 0);  // nobody's
    const struct stat old = statusOf(file);

    QVERIFY(writeWholeFile(local(file), "new").written());
    QCOMPARE(contentsOf(file), QByteArray("new"));
    const struct stat now = statusOf(file);
    // A new file, renamed over the old one: the old one was never cut short
    // and written again.
    QVERIFY(now.st_ino != old.st_ino);
    QCOMPARE(now.st_mode & 07777, mode_t(0640));
    if (root) {
        QCOMPARE(now.st_uid, uid_t(65534));
        QCOMPARE(now.st_gid, gid_t(65534));
    }
    QCOMPARE(entriesOf(dir.path()), QStringList{"run.tsv"});
}

void TestSaveTarget::writesThroughALinkAndKeepsIt()
{
    Scene scene;
    QVERIFY(scene.make());
    for (const char* name : {"to-file", "dangling"}) {
        const SaveTarget target(local(scene.path(name)));
        QVERIFY(target.writable());
        QVERIFY(writeWholeFile(target.file(), name).written());
        QCOMPARE(fileTypeAt(scene.path(name)), mode_t(S_IFLNK));
    }
    QCOMPARE(contentsOf(scene.path("file")), QByteArray("to-file"));
    QCOMPARE(contentsOf(scene.path("new.tsv")), QByteArray("dangling"));
}

void TestSaveTarget::refusesWhatIsNoRegularFile_data()
{
    // What comes at the file between looking and writing (a name looked at
    // as a file, then made a FIFO...) is refused and kept.
    QTest::addColumn<QString>("name");
    QTest::addColumn<FileKind>("kind");
    QTest::newRow("folder") << "folder" << FileKind::Folder;
    QTest::newRow("FIFO") << "fifo" << FileKind::Fifo;
    QTest::newRow("socket") << "socket" << FileKind::Socket;
    QTest::newRow("device") << "device" << FileKind::Device;
    QTest::newRow("link") << "to-file" << FileKind::Link;
}

void TestSaveTarget::refusesWhatIsNoRegularFile()
{
    QFETCH(QString, name);
    QFETCH(FileKind, kind);
    Scene scene;
    QVERIFY(scene.make());
    if (name == "device" && !scene.device)
        QSKIP("cannot make a device here (needs root)");
    const mode_t type = fileTypeAt(scene.path(name));
    const QStringList entries = entriesOf(scene.dir.path());

    const FileWrite write = writeWholeFile(local(scene.path(name)), "new");
    QVERIFY(!write.written());
    QCOMPARE(write.refused, kind);
    QCOMPARE(fileTypeAt(scene.path(name)), type);
    QCOMPARE(entriesOf(scene.dir.path()), entries);
    QCOMPARE(contentsOf(scene.path("file")), QByteArray("the old contents"));
}

void TestSaveTarget::failureLeavesEverythingAsItWas_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("error");
    QTest::newRow("full disk") << "full" << ENOSPC;
    QTest::newRow("read-only file system") << "read-only" << EROFS;
    QTest::newRow("folder without write permission") << "locked folder" << EACCES;
    QTest::newRow("file without write permission") << "locked file" << EACCES;
}

void TestSaveTarget::failureLeavesEverythingAsItWas()
{
    QFETCH(QString, place);
    QFETCH(int, error);
    // Only a full disk and a read-only one need a file system of their own.
    ScratchMount mount(64 * 1024, place == "full" || place == "read-only");
    if (!mount.ready())
        QSKIP(mount.skipReason().constData());
    const QString file = mount.filePath("run.tsv");
    QVERIFY(put(file, "the old contents"));
    if (place == "full")
        QVERIFY(mount.fill());
    if (place == "read-only")
        QVERIFY(mount.makeReadOnly());
    const QString locked = place == "locked folder" ? mount.folder() : place == "locked file" ? file : "";
    if (!locked.isEmpty())
        QVERIFY(QFile::setPermissions(locked,
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                          | QFile::ReadOther | QFile::ExeOther));
    // Writable again for the scratch folder's removal.
    const auto unlock = qScopeGuard([&] {
        QFile::setPermissions(mount.folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    const QStringList entries = entriesOf(mount.folder());

    FileWrite write;
    {
        const WithoutOverride asAUser;
        write = writeWholeFile(local(file), QByteArray(8192, 'n').toStdString());
    }
    QCOMPARE(write.error, error);
    QCOMPARE(contentsOf(file), QByteArray("the old contents"));
    QCOMPARE(entriesOf(mount.folder()), entries);
}

QTEST_GUILESS_MAIN(TestSaveTarget)
#include "tst_savetarget.moc"
