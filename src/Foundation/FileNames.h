// File names made of stored or typed text that survive a copy to any common disk (ext4, NTFS, exFAT,
// APFS and HFS+, FAT32) and a zip, and that stay apart there.
#pragma once

#include <QSet>
#include <QString>

namespace tavolin::FileNames {

// The longest name those file systems hold, in UTF-8 bytes.
inline constexpr qsizetype maxBytes = 255;

// `stem`, then `suffix`, then "." and `extension` (none when empty) as one bare name: control
// characters (tab, line break, NUL...) become spaces and runs of spaces one; the characters NTFS
// and exFAT refuse (< > : " / \ | ? *) become "-"; no dot or space at the start or the end of the
// stem; a name Windows reserves (CON, NUL, COM1...) gets "_"; the stem is cut on a character
// boundary so that the whole fits in `maxBytes`, the suffix and extension kept whole. An empty
// stem is "-".
QString portable(const QString& stem, const QString& extension, const QString& suffix = {});
// A whole name, its extension (a short last part after a dot, without spaces) kept whole.
QString portable(const QString& fileName);

// Two names that a disk ignoring case (and Unicode normalisation) takes for one.
QString collisionKey(const QString& fileName);

// The names given in one folder: each portable and distinct without regard to case, a repeated
// one numbered "-2", "-3"... before its extension.
class UniqueNames {
public:
    QString take(const QString& stem, const QString& extension);
    // A whole name, its extension found as portable(fileName) finds it.
    QString take(const QString& fileName);
    // Marks a name as given (a file already in the folder).
    void reserve(const QString& fileName) { m_keys.insert(collisionKey(fileName)); }

private:
    QSet<QString> m_keys;
};

} // namespace tavolin::FileNames
