/*
 * Renders five sample documents in each template look and writes the PDFs to the folder named by
 * TAVOLIN_RENDER_OUT, skipping when it is unset.
 */
#include "Documents/Rendering/DocumentPDF.h"
#include "PrintSamples.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace tavolin;

TEST(RenderSmoke, WritesSamples)
{
    const QByteArray folder = qgetenv("TAVOLIN_RENDER_OUT");
    if (folder.isEmpty())
        GTEST_SKIP();
    int i = 0;
    for (DocumentTemplate look : allCases<DocumentTemplate>()) {
        for (const PrintModel& model : {samples::servicesInvoice(look), samples::franchiseQuote(look),
                                        samples::foreignCreditNote(look), samples::depositProject(look),
                                        samples::longInvoice(40, look)}) {
            const auto bytes = DocumentPDF::render(model);
            ASSERT_TRUE(bytes.has_value());
            // The counter runs on across looks, so the modulus must equal the number of samples
            // above; with a sixth, two files would share a name.
            QFile file(QString::fromUtf8(folder) + QStringLiteral("/%1-%2.pdf").arg(rawValue(look)).arg(i++ % 5));
            file.open(QIODevice::WriteOnly);
            file.write(*bytes);
        }
    }
}
