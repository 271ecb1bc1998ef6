// The client list of a large customer base: filtered by a search and sorted by name on every redraw.
#include "Parties/ClientListing.h"

#include <benchmark/benchmark.h>

using namespace tavolin;

namespace {
struct ListedClient {
    QString n, contact, mail;
    bool archived = false;
    QString name() const { return n; }
    QString contactName() const { return contact; }
    QString email() const { return mail; }
    bool isArchived() const { return archived; }
};

QList<ListedClient> manyClients()
{
    static const char* const stems[] = {"Dupont", "Martin", "Bernard", "Élodie", "Société", "Atelier", "Garage", "Café"};
    QList<ListedClient> clients;
    for (int i = 0; i < 5000; ++i) {
        const QString stem = QString::fromUtf8(stems[i % 8]);
        clients.append({stem + QStringLiteral(" %1").arg(i * 7919 % 5000), QStringLiteral("Contact %1").arg(i),
                        QStringLiteral("client%1@exemple.fr").arg(i), i % 10 == 0});
    }
    return clients;
}
} // namespace

static void FilterAndSortFiveThousandClients(benchmark::State& state)
{
    const QList<ListedClient> clients = manyClients();
    for (auto _ : state) {
        QList<ListedClient> visible = ClientListing::visibleClients(clients, false, QStringLiteral("dup"));
        ClientListing::sortByName(visible);
        benchmark::DoNotOptimize(visible);
    }
}
BENCHMARK(FilterAndSortFiveThousandClients)->Unit(benchmark::kMillisecond);

static void SortAllFiveThousandClients(benchmark::State& state)
{
    const QList<ListedClient> clients = manyClients();
    for (auto _ : state) {
        QList<ListedClient> visible = ClientListing::visibleClients(clients, true, QString());
        ClientListing::sortByName(visible);
        benchmark::DoNotOptimize(visible);
    }
}
BENCHMARK(SortAllFiveThousandClients)->Unit(benchmark::kMillisecond);
