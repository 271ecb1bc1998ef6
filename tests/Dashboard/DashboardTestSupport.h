// Helpers of the dashboard and forecast tests: instants in Paris, a dark palette and the compact
// document entries the home screen reads.
#pragma once

#include "Documents/Lists/ListedDocument.h"
#include "Foundation/Instant.h"

#include <QApplication>
#include <QPalette>
#include <deque>

namespace tavolin::testing {

inline Calendar paris()
{
    return Calendar::inZone("Europe/Paris");
}

inline Instant at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return Instant::fromDateTime(
        QDateTime(QDate(year, month, day), QTime(hour, minute, second), paris().timeZone));
}

// A dark desktop palette, for the screens' pictures in the dark appearance.
inline QPalette darkPalette()
{
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 32));
    dark.setColor(QPalette::WindowText, QColor(255, 255, 255, 217));
    dark.setColor(QPalette::Base, QColor(44, 44, 46));
    dark.setColor(QPalette::Text, QColor(255, 255, 255, 217));
    dark.setColor(QPalette::Button, QColor(58, 58, 60));
    dark.setColor(QPalette::ButtonText, QColor(255, 255, 255, 217));
    return dark;
}

// Numbered euro documents as the lists read them, each issued a month before it falls due.
struct DocumentRows {
    std::deque<ListedDocument> rows;

    ListedDocument& add(
        DocumentKind kind, DocumentStatus status, const Instant& dueDate, qint64 totalCents, qint64 paidCents)
    {
        ListedDocument& row = rows.emplace_back();
        row.id = QUuid::createUuid();
        row.kind = kind;
        row.status = status;
        row.number = QStringLiteral("N-%1").arg(rows.size());
        row.dueDate = dueDate;
        row.issueDate = dueDate.addingSeconds(-30 * 86400.0);
        row.currencyCode = QStringLiteral("EUR");
        row.inEuros = true;
        row.clientName = QStringLiteral("Client %1").arg(rows.size());
        row.totalCents = totalCents;
        row.paidCents = paidCents;
        return row;
    }
    ListedDocuments list() const
    {
        ListedDocuments list;
        for (const ListedDocument& row : rows)
            list.append(&row);
        return list;
    }
};

} // namespace tavolin::testing
