#include "card_editor/card/CardDocument.h"
#include "card_editor/card/DefaultImages.h"
#include "card_editor/card/LeadingNumber.h"
#include "card_editor/card/PictureFile.h"
#include "card_editor/card/PictureFolders.h"
#include "common/platform/FileSystem.h"
#include "common/platform/Profile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(LeadingNumber, SizeFieldsRoundDownWithinSixteenBits) {
    const std::pair<const char*, std::optional<qint16>> cases[] = {
        {"120", 120},
        {"12.7", 12},
        {"-0.5", -1},
        {"  -5", -5},
        {"abc", 0},
        {"", 0},
        {"7px", 7},
        {"+3", 3},
        {"32767", 32767},
        {"32767.9", 32767},
        {"-32768", -32768},
        {"32768", std::nullopt},
        {"40000", std::nullopt},
        {"-32768.5", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"\xd9\xa3", 0}, // a digit, but not one a number is typed with here
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(LeadingNumber::wholeNumber(QString::fromUtf8(text)), expected) << text;
    }
}

TEST(PictureFolders, DrivesAreTheRootsAUserPicksFrom) {
    using M = PictureFolders::Mount;
    const QList<M> mounts = {{"/", "ext4"},          {"/proc", "proc"},
                             {"/media/usb", "vfat"}, {"/media/usb/", "vfat"},
                             {"/mnt/ram", "tmpfs"},  {"/run/media/ann/Photos", "exfat"},
                             {"/mnt", "ext4"},       {"/home", "ext4"},
                             {"/mnt/nas", "nfs4"},   {"/sys/fs/cgroup", "cgroup2"}};
    EXPECT_EQ(PictureFolders::drivesFrom("/home/ann", mounts),
              QStringList({"/", "/home/ann", "/media/usb", "/run/media/ann/Photos", "/mnt/nas"}));
    EXPECT_EQ(PictureFolders::drivesFrom("/", {}), QStringList({"/"}));

    const QStringList drives = {"/", "/home/ann", "/media/usb"};
    const std::pair<const char*, const char*> holders[] = {
        {"/home/ann/pictures", "/home/ann"}, {"/home/anna", "/"}, {"/media/usb", "/media/usb"},
        {"/media/usb/a/b", "/media/usb"},    {"/etc", "/"},       {"relative", "/"}};
    for (const auto& [path, drive] : holders) {
        EXPECT_EQ(PictureFolders::driveOf(path, drives), drive) << path;
    }
}

TEST(PictureFolders, ListsPicturesWhateverTheirLetterCaseAndSurvivesAVanishedFolder) {
    QTemporaryDir dir;
    for (const char* name : {"b.bmp", "A.JPG", "c.Gif", "d.wmf", "e.ICO", "f.png", "g.bmp.txt"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("Zed"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("alpha.bmp"));
    EXPECT_EQ(PictureFolders::matchingFiles(dir.path(), PictureFolders::picturePattern()),
              QStringList({"A.JPG", "b.bmp", "c.Gif", "d.wmf", "e.ICO"}));
    EXPECT_EQ(PictureFolders::subFolders(dir.path()),
              QStringList({dir.filePath("alpha.bmp"), dir.filePath("Zed")}));

    const QString gone = dir.filePath("Zed/deeper/gone");
    EXPECT_EQ(PictureFolders::nearestFolder(gone), dir.filePath("Zed"));
    EXPECT_TRUE(PictureFolders::matchingFiles(gone, PictureFolders::picturePattern()).isEmpty());
    EXPECT_TRUE(PictureFolders::subFolders(gone).isEmpty());
    EXPECT_EQ(PictureFolders::foldersLeadingTo("/a/b"), QStringList({"/", "/a", "/a/b"}));
    EXPECT_EQ(PictureFolders::pathOf("/", "Pic.bmp"), FileSystem::storedPathCase("/Pic.bmp"));
    EXPECT_EQ(PictureFolders::pathOf("/x/", "Pic.bmp"), FileSystem::storedPathCase("/x/Pic.bmp"));
}

TEST(DefaultImages, OneEntryPerGameNameKeptWhole) {
    QTemporaryDir dir;
    CardDocument doc;
    doc.programFolder = dir.path();
    const QString longPath =
        "/pictures/" + QString("very long folder name ").repeated(12) + "/p.bmp";
    struct Step {
        QString game;
        QString imagePath;
        bool stored;
    };
    const Step steps[] = {
        {"", "/a.bmp", false},     // no game open
        {"Falcon", "none", false}, // no picture
        {"Falcon", "", false},     // no picture either
        {"Falcon", "/a.bmp", true},
        {"FALCON", longPath, true},              // the same game: names match whatever their case
        {"Bad=Name", "/b.bmp", false},           // a name that cannot be a key
        {QString(10001, u'W'), "/c.bmp", false}, // a damaged file's name
    };
    for (const Step& step : steps) {
        doc.GameName = step.game;
        doc.ImagePath = step.imagePath;
        EXPECT_EQ(DefaultImages::save(doc), step.stored) << step.game.left(20).toStdString();
    }
    doc.GameName = "falcon";
    EXPECT_EQ(DefaultImages::read(doc), longPath);
    doc.GameName = "Other";
    EXPECT_EQ(DefaultImages::read(doc), "none");
    Profile::writeString("Default images", "Other", "NONE", doc.iniPath());
    EXPECT_EQ(DefaultImages::read(doc), "none");
}

// The bytes of a one-colour picture file.
QByteArray pictureFile(QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    image.save(&buffer, format);
    return bytes;
}

// Pictures however large load at the size they are used at, aspect kept, never enlarged; Qt's
// memory limit for one picture, lowered here so that small pictures go over it, is raised
// only while a picture that must be read whole is read.
TEST(PictureFile, LargePicturesLoadAtTheSizeTheyAreUsedAt) {
    // A GIF of 45 bytes that claims 10000 x 10000 pixels.
    const QByteArray gif = QByteArray::fromHex("47494638396110271027800000ffffff00000021f904010000"
                                               "00002c0000000010271027000202440100003b");
    const std::tuple<QByteArray, int, QSize> rows[] = {
        {pictureFile({8000, 6000}, "JPG"), PictureFile::CardSide, {4000, 3000}}, // a phone's
        {pictureFile({1600, 1200}, "BMP"), 2000, {1600, 1200}},                  // read whole
        {pictureFile({3000, 1}, "PNG"), 160, {160, 1}},
        {gif, PictureFile::CardSide, {0, 0}}, // no picture
    };
    const int qtLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(4); // megabytes
    for (const auto& [bytes, side, expected] : rows) {
        EXPECT_EQ(PictureFile::fromBytes(bytes, side).size(), expected);
        EXPECT_EQ(QImageReader::allocationLimit(), 4);
    }
    QImageReader::setAllocationLimit(qtLimit);
}

} // namespace
