// SQLite keeps no memory statistics in the program: counting every allocation of every connection
// takes one lock of the process, behind which the window's saves waited for the workers' reads.
#include "Model/Client.h"
#include "Store/StoreContext.h"
#include "Store/StoredRows.h"
#include "StoreFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace tavolin;

TEST(SqliteStatistics, NoConnectionCountsItsMemory)
{
    auto context = tavolin::testing::storeFile();
    context->create<Client>(QStringLiteral("Boulangerie Martin"));
    ASSERT_TRUE(context->save());
    StoreReader reader(context->path());
    StoredRows rows(reader, "SELECT name FROM \"Client\"");
    ASSERT_TRUE(rows.next());
    // Counted, these would hold the page caches and statements of both connections.
    EXPECT_EQ(sqlite3_memory_used(), 0);
    EXPECT_EQ(sqlite3_memory_highwater(0), 0);
}
