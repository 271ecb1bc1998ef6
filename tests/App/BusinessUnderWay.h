// The records of a small business under way, for the tests that visit every screen of the window.
#pragma once

#include "Documents/Engine/DocumentWorkflow.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/Instant.h"
#include "Model/CatalogItem.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Store/StoreContext.h"

#include <QDate>
#include <QHash>
#include <QUuid>

namespace tavolin::testing {

// A company with a client, a catalogue, an expense and a quote and an invoice of that client; the
// documents' ids by kind.
inline QHash<DocumentKind, QUuid> fillBusinessUnderWay(StoreContext& context)
{
    QHash<DocumentKind, QUuid> documents;
    Company* company = context.create<Company>();
    company->setName(QStringLiteral("Claire Dumas"));
    Client* client = context.create<Client>(QStringLiteral("Boulangerie Martin"), true);
    client->setCity(QStringLiteral("Lille"));
    context.create<CatalogItem>(QStringLiteral("Audit de sécurité"), 95000, QStringLiteral("jour"));
    const Instant day = Calendar::current().startOfDay(QDate(QDate::currentDate().year(), 1, 14));
    auto* purchase = context.create<Expense>(day, 1999);
    purchase->setSupplier(QStringLiteral("OVHcloud"));
    purchase->setLabel(QStringLiteral("Hébergement VPS"));
    for (const DocumentKind kind : {DocumentKind::quote, DocumentKind::invoice}) {
        Document* document = DocumentWorkflow::make(kind, client, std::nullopt, std::nullopt, context);
        document->setTitle(QStringLiteral("Refonte du site vitrine"));
        DocumentLine line;
        line.label = QStringLiteral("Maquettes graphiques");
        line.unitPriceCents = 180000;
        document->setLines({line});
        documents.insert(kind, document->id());
    }
    return documents;
}

} // namespace tavolin::testing
