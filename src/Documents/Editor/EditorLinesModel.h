// The lines table of the editor over one document: edits a line in place and keeps the totals current.
#pragma once

#include "Documents/Editor/EditorTotals.h"

#include <QObject>

namespace tavolin {

class Document;

class EditorLinesModel : public QObject {
    Q_OBJECT
public:
    explicit EditorLinesModel(Document* document, QObject* parent = nullptr);

    const QList<DocumentLine>& lines() const { return m_lines; }
    const EditorTotals& totals() const { return m_totals; }

    // Writes one edited line into the document at once (the id stays the row's).
    void setLine(qsizetype row, const DocumentLine& line);
    // Reads the document again after lines were added or removed or VAT switched.
    void reload();

Q_SIGNALS:
    void lineChanged(qsizetype row);
    void totalsChanged();
    void linesReset();

private:
    void refreshTotals();

    Document* m_document;
    QList<DocumentLine> m_lines;
    EditorTotals m_totals;
};

} // namespace tavolin
