#include "common/platform/Profile.h"

#include "common/platform/FileSystem.h"
#include "common/platform/ProfileText.h"
#include "common/platform/WholeCharacters.h"

#include <QFileInfo>

namespace Profile {

Reader::Reader(const QString& filePath) {
    if (const std::optional<QByteArray> content = FileSystem::readFile(filePath)) {
        document_.emplace(*content);
    }
}

std::optional<QString> Reader::storedValue(const QString& section, const QString& key) const {
    return document_ ? document_->findValue(section, key) : std::nullopt;
}

QString Reader::readString(const QString& section, const QString& key, const QString& defaultValue,
                           int bufferSize) const {
    if (bufferSize <= 0) {
        return {};
    }
    QString value = storedValue(section, key).value_or(defaultValue);
    return WholeCharacters::left(value, bufferSize - 1);
}

int Reader::readInt(const QString& section, const QString& key, int defaultValue) const {
    const std::optional<QString> value = storedValue(section, key);
    if (!value || value->isEmpty()) {
        return defaultValue;
    }
    return ProfileText::parseInt(*value);
}

QString readString(const QString& section, const QString& key, const QString& defaultValue,
                   int bufferSize, const QString& filePath) {
    // A zero size reads nothing, not even the file.
    return bufferSize <= 0 ? QString()
                           : Reader(filePath).readString(section, key, defaultValue, bufferSize);
}

int readInt(const QString& section, const QString& key, int defaultValue, const QString& filePath) {
    return Reader(filePath).readInt(section, key, defaultValue);
}

bool writeString(const QString& section, const QString& key, const QString& value,
                 const QString& filePath, QString* error) {
    return writeStrings(section, {{key, value}}, filePath, error);
}

bool writeStrings(const QString& section, const QList<std::pair<QString, QString>>& keyValues,
                  const QString& filePath, QString* error) {
    const auto fail = [error](const QString& why) {
        if (error != nullptr) {
            *error = why;
        }
        return false;
    };
    for (const auto& [key, value] : keyValues) {
        if (!ProfileText::canStore(section, key, value)) {
            // Only a value comes from the user; a name that cannot be stored is the caller's.
            return fail(value.contains(u'\n') || value.contains(u'\r')
                            ? QStringLiteral("A value has a line break in it")
                            : QStringLiteral("A name the file cannot hold"));
        }
    }
    QByteArray content;
    if (FileSystem::fileExists(filePath)) {
        // A file that is there but cannot be read is never replaced by a new one.
        std::optional<QByteArray> existing = FileSystem::readFile(filePath, error);
        if (!existing) {
            return false;
        }
        content = std::move(*existing);
    } else if (!FileSystem::pathExists(filePath) &&
               !FileSystem::folderExists(QFileInfo(filePath).path())) {
        // Nothing can be written there: fail before building the file.
        return fail(QStringLiteral("No such folder"));
    }
    // Anything else in the way of the file is refused by the replacement, with its reason.
    return FileSystem::replaceFile(filePath, ProfileText::withValues(content, section, keyValues),
                                   error);
}

} // namespace Profile
