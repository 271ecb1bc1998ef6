// French postal codes and the towns they serve, with the town-field decisions built on them.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavolin {

// Cuts a text at every newline character (a CR LF pair cuts once), dropping empty pieces; pieces are
// not trimmed.
QStringList lines(const QString& text);

// Exactly five ASCII digits.
bool isPostalCode(const QString& text);

struct PostalCodeDirectory {
    QHash<QString, QStringList> towns;

    // The process-wide directory, built from the "CodesPostaux" resource on first read (waiting for a
    // build already running); absent when the resource is missing or holds no valid line.
    static const std::optional<PostalCodeDirectory>& shared();
    // Builds the shared directory on a background thread; returns at once.
    static void preload();
    // The shared directory when its build has ended (and succeeded); never waits.
    static const PostalCodeDirectory* sharedIfLoaded();
    static std::optional<PostalCodeDirectory> loadShared();
    static std::optional<PostalCodeDirectory> load(const QByteArray& rawDeflate);

    static QHash<QString, QStringList> parse(const QString& text);
    static std::optional<QString> normalizedPostalCode(const QString& typed);
    QStringList townsForPostalCode(const QString& typed) const;

    // Comparison key of a town name: case and accents folded, "Saint" as "ST", hyphens and
    // apostrophes as spaces.
    static QString townKey(const QString& town);
    static QStringList suggestions(const QString& typedTown, const QStringList& towns);
    static std::optional<QString> autoFillTown(const QString& typedTown, const QStringList& towns);
    static bool needsChoice(const QString& typedTown, const QStringList& towns);
};

} // namespace tavolin
