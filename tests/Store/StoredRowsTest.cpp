// The background reader of the store file: it reads through the connection every part of the program
// opens, so a query naming a column that is not there fails rather than reading back the name as text,
// and it never writes.
#include "Store/StoredRows.h"

#include "Model/Client.h"
#include "StoreFile.h"

#include <gtest/gtest.h>

using namespace tavolin;

TEST(StoredRows, AMisspeltColumnFailsAndNothingIsWritten)
{
    auto context = tavolin::testing::storeFile();
    context->create<Client>(QStringLiteral("Boulangerie Martin"));
    ASSERT_TRUE(context->save());

    StoreReader reader(context->path());
    ASSERT_TRUE(reader.isOpen());
    {
        StoredRows named(reader, R"(SELECT "name" FROM "Client")");
        ASSERT_TRUE(named.next());
        EXPECT_EQ(named.text(0), u"Boulangerie Martin");
    }
    {
        StoredRows misspelt(reader, R"(SELECT "nmae" FROM "Client")");
        EXPECT_FALSE(misspelt.valid());
        EXPECT_FALSE(misspelt.next());
        EXPECT_TRUE(misspelt.failed());
        EXPECT_TRUE(reader.lastError().contains(u"no such column")) << reader.lastError().toStdString();
    }
    {
        StoredRows write(reader, R"(UPDATE "Client" SET "name" = 'Autre')");
        EXPECT_FALSE(write.next());
        EXPECT_TRUE(write.failed());
    }
    StoredRows after(reader, R"(SELECT "name" FROM "Client")");
    ASSERT_TRUE(after.next());
    EXPECT_EQ(after.text(0), u"Boulangerie Martin");
}
