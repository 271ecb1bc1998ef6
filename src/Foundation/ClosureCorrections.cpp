/*
 * Recognises which negative expenses cancel which purchases, and words the French label and note
 * of such a correction. A piece built by fromExpense passes its supplier through supplierKey and
 * its reference through pieceRef, and matchReversals then compares the finished strings as they
 * are, so pieces to be matched must have had both made the same way. The folding behind the
 * supplier key shares one ICU transliterator across the process, built on first use and run under
 * a lock.
 */
#include "Foundation/ClosureCorrections.h"

#include "Foundation/Coding.h"
#include "Foundation/DayFormats.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/Trimming.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <memory>
#include <mutex>
#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace tavolin::ClosureCorrections {

namespace {

// Case, accents and width folded, as a French comparison ignores them.
QString folded(const QString& text)
{
    // call_once builds the transliterator a single time even if several threads arrive together;
    // the separate mutex then lets one thread at a time use it.
    static std::once_flag once;
    static std::unique_ptr<icu::Transliterator> fold;
    static std::mutex lock;
    std::call_once(once, [] {
        UErrorCode status = U_ZERO_ERROR;
        // The steps depend on their order: NFD splits "é" into "e" and a combining mark, the mark
        // is removed, fullwidth forms become ordinary ones, and NFC recomposes what is left.
        fold.reset(icu::Transliterator::createInstance(
            "NFD; [:Nonspacing Mark:] Remove; Fullwidth-Halfwidth; NFC", UTRANS_FORWARD, status));
        // If ICU cannot build it, the pointer stays null and folded() only lowercases, so keys
        // then keep their accents.
        if (U_FAILURE(status)) fold.reset();
    });
    QString result = text;
    if (fold) {
        // This constructor copies the characters, so the caller's string is left as it was.
        icu::UnicodeString unicode(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
        {
            const std::lock_guard guard(lock);
            fold->transliterate(unicode);
        }
        result = QString(reinterpret_cast<const QChar*>(unicode.getBuffer()), unicode.length());
    }
    static const QLocale french(QStringLiteral("fr_FR"));
    return french.toLower(result);
}

QString textOf(const QUuid& id)
{
    return Coding::uuidText(id);
}

} // namespace

// Runs of whitespace become one space and the ends are dropped. A blank supplier gives an empty
// key, and two empty keys compare equal.
QString supplierKey(const QString& supplier)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    return folded(trimmedSpacesAndTabs(supplier)).split(whitespace, Qt::SkipEmptyParts).join(u' ');
}

QString pieceRef(const QString& reference, const Instant& date, const QUuid& id, const Calendar& calendar)
{
    // Unlike the supplier, the reference keeps its case and accents: "F12" and "f12" stay
    // different.
    const QString trimmed = trimmedWhitespace(reference);
    if (!trimmed.isEmpty()) return trimmed;
    const QDate day = calendar.day(date);
    // Two different pieces without a reference seldom share this text, because it holds part of
    // their own ids. A reverse expense is therefore matched to such a purchase by carrying the
    // purchase's made-up reference, not by leaving its own blank.
    return QStringLiteral("D%1-%2").arg(QString::asprintf("%04d%02d%02d", day.year(), day.month(), day.day()),
        textOf(id).remove(u'-').left(4));
}

Piece Piece::fromExpense(const QUuid& id, const QString& supplier, const QString& reference,
    const Instant& date, qint64 amountCents, const Instant& createdAt, const Calendar& calendar)
{
    return Piece{id, ClosureCorrections::supplierKey(supplier),
        ClosureCorrections::pieceRef(reference, date, id, calendar), amountCents, date, createdAt};
}

QHash<QUuid, Piece> matchReversals(const QList<Piece>& pieces)
{
    // Each piece's id text is made once: sorting thousands of purchases compares them many times.
    struct Keyed {
        // Points into the caller's list, which must stay unchanged while the matching runs.
        const Piece* piece;
        QString idText;
    };
    QList<Keyed> reversals;
    // A negative amount marks a reversal and a positive one a purchase; a zero amount enters
    // neither list.
    for (const Piece& piece : pieces) {
        if (piece.amountCents < 0) reversals.append({&piece, textOf(piece.id)});
    }
    if (reversals.isEmpty()) return {};
    QList<Keyed> purchases;
    for (const Piece& piece : pieces) {
        if (piece.amountCents > 0) purchases.append({&piece, textOf(piece.id)});
    }
    // Ties on the date fall to the recording instant, then to the id, so the pairing does not
    // depend on the order in which the pieces were given.
    std::stable_sort(purchases.begin(), purchases.end(), [](const Keyed& a, const Keyed& b) {
        if (a.piece->date != b.piece->date) return a.piece->date < b.piece->date;
        if (a.piece->recordedAt != b.piece->recordedAt) return a.piece->recordedAt < b.piece->recordedAt;
        return a.idText < b.idText;
    });
    std::stable_sort(reversals.begin(), reversals.end(), [](const Keyed& a, const Keyed& b) {
        if (a.piece->date != b.piece->date) return a.piece->date < b.piece->date;
        return a.idText < b.idText;
    });

    QHash<QUuid, Piece> matches;
    // A purchase is cancelled at most once. With two identical purchases of 4590 cents, a first
    // reversal of -4590 takes the earlier one and a second reversal takes the other.
    QList<bool> matched(purchases.size(), false);
    for (const Keyed& keyedReversal : std::as_const(reversals)) {
        const Piece* reversal = keyedReversal.piece;
        if (reversal->amountCents == std::numeric_limits<qint64>::min()) continue; // no opposite in 64 bits
        // The purchases are sorted, so the first that fits is the earliest. The dates of the two
        // pieces are not compared with each other.
        for (qsizetype i = 0; i < purchases.size(); ++i) {
            const Piece* purchase = purchases.at(i).piece;
            if (!matched.at(i) && purchase->supplierKey == reversal->supplierKey
                && purchase->pieceRef == reversal->pieceRef
                && purchase->amountCents == -reversal->amountCents) {
                matched[i] = true;
                // A reversal that finds no purchase is simply missing from the result.
                matches.insert(purchase->id, *reversal);
                break;
            }
        }
    }
    return matches;
}

QString cancellationLabel(const QString& label, const QString& fallback)
{
    const QString trimmed = trimmedWhitespace(label);
    return QStringLiteral("Annulation : ") + (trimmed.isEmpty() ? fallback : trimmed);
}

QString reverseEntryNote(const QString& reference, const Instant& date, const QString& labelDetail,
    qint64 amountCents, const std::optional<PeriodClosure>& closure, const Calendar& calendar)
{
    static const QLocale french(QStringLiteral("fr_FR"));
    QString first = QStringLiteral("Écriture inverse de ") + reference + QStringLiteral(" du ")
        + csvDayText(calendar.day(date));
    QStringList details;
    // A blank detail or an empty amount is left out, and the parentheses go too when both are.
    const QString detail = trimmedSpacesAndTabs(labelDetail);
    if (!detail.isEmpty()) details.append(detail);
    const QString amount = NumberFormats::currencyText(amountCents, QStringLiteral("EUR"), french);
    if (!amount.isEmpty()) details.append(amount);
    if (!details.isEmpty()) first += QStringLiteral(" (") + details.join(QStringLiteral(", ")) + u')';
    QStringList parts{first};
    if (closure)
        parts.append(QStringLiteral("période close le ") + csvDayText(calendar.day(closure->closedAt)));
    return parts.join(QStringLiteral(", ")) + u'.';
}

} // namespace tavolin::ClosureCorrections
