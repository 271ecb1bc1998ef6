// The client's money applied from one invoice to another moves no money: each half books the client's
// account where a payment books the bank, and the two halves of one application make one entry of the
// miscellaneous journal, the client's account debited for the invoice that held the money and credited
// for the one it settles (on the cash basis, the sales and VAT each half carries).
#include "Accounting/Books/Builder.h"

#include <algorithm>

namespace tavolin::Accounting {

Line Builder::offsetSide(const Sale& sale, qint64 amount, const QString& label)
{
    Line line = debit(AccountKey::clients, amount, label);
    line.auxNumber = m_clientCodes.value(sale.client.key);
    line.auxLabel = sale.client.name;
    return line;
}

void Builder::keepOffsetHalf(const Receipt& receipt, const Sale& sale, Entry entry)
{
    entry.journal = Journal::miscellaneous;
    const qsizetype index = m_entries.size();
    const qsizetype labelSize = entry.label.size();
    keep(std::move(entry));
    // Only the halves the year kept are joined; both halves of one application share its day.
    if (!receipt.offsetKey.isEmpty() && m_entries.size() > index)
        m_offsetHalves[receipt.offsetKey].append(OffsetHalf{index, sale.number, sale.client.name, labelSize});
}

void Builder::joinOffsets()
{
    QList<qsizetype> joined;
    for (const QList<OffsetHalf>& halves : std::as_const(m_offsetHalves)) {
        if (halves.size() != 2) continue;
        const Entry& first = m_entries.at(halves[0].entry);
        const Entry& second = m_entries.at(halves[1].entry);
        if (first.lines.isEmpty() || second.lines.isEmpty()) continue;
        // The side of each half is its first line; they cancel out only when both are of one client and
        // of one amount. A half alone keeps its side: the client's account then shows what it moved.
        const Line& a = first.lines.first();
        const Line& b = second.lines.first();
        if (a.account != b.account || a.auxNumber != b.auxNumber || a.debitCents != b.creditCents
            || a.creditCents != b.debitCents)
            continue;
        // The half whose side is a debit is the one that receives the money: the entry is its invoice's.
        const bool firstReceives = a.debitCents > 0;
        const OffsetHalf& from = firstReceives ? halves[1] : halves[0];
        const OffsetHalf& to = firstReceives ? halves[0] : halves[1];
        const Entry& giving = m_entries.at(from.entry);
        Entry& receiving = m_entries[to.entry];
        QList<Line> lines = giving.lines.mid(1);
        lines.append(receiving.lines.mid(1));
        receiving.lines = std::move(lines);
        // A late application keeps the real day that dating added to its label.
        receiving.label = QStringLiteral("Imputation ") + from.number + QStringLiteral(" sur ") + to.number
            + QStringLiteral(" - ") + to.client + receiving.label.mid(to.labelSize);
        joined.append(from.entry);
    }
    m_offsetHalves.clear();
    std::sort(joined.begin(), joined.end(), std::greater<>());
    for (const qsizetype index : std::as_const(joined))
        m_entries.removeAt(index);
}

} // namespace tavolin::Accounting
