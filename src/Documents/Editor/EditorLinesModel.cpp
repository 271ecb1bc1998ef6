/*
 * Holds its own copy of the document's lines and the totals computed from it. Edits go to the
 * copy, then the document, then out as signals, with totalsChanged last and only when the figures
 * differ.
 */
#include "Documents/Editor/EditorLinesModel.h"

#include "Model/Document.h"

namespace tavolin {

EditorLinesModel::EditorLinesModel(Document* document, QObject* parent)
    : QObject(parent)
    , m_document(document)
{
    m_lines = m_document->lines();
    m_totals = EditorTotals::of(m_lines, m_document->vatEnabled());
}

void EditorLinesModel::setLine(qsizetype row, const DocumentLine& line)
{
    // An identical line stops here, so it causes no write to the document and no signal.
    if (row < 0 || row >= m_lines.size() || m_lines[row] == line) return;
    DocumentLine kept = line;
    kept.id = m_lines[row].id;
    m_lines[row] = kept;
    m_document->setLines(m_lines);
    Q_EMIT lineChanged(row);
    refreshTotals();
}

void EditorLinesModel::reload()
{
    m_lines = m_document->lines();
    Q_EMIT linesReset();
    refreshTotals();
}

void EditorLinesModel::refreshTotals()
{
    EditorTotals totals = EditorTotals::of(m_lines, m_document->vatEnabled());
    if (totals == m_totals) return;
    m_totals = std::move(totals);
    Q_EMIT totalsChanged();
}

} // namespace tavolin
