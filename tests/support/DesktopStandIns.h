// What a test program installs in place of the desktop's programs and secret service, which a test must
// never start or touch: a launcher that starts nothing and answers that the program took the request,
// and secrets kept in memory. A test that looks at what was asked installs its own launcher and puts
// the one it replaced back.
#pragma once

#include "Foundation/DesktopLauncher.h"
#include "Shop/ShopCredentials.h"

#include <QList>
#include <QUrl>
#include <memory>

namespace tavolin::testing {

class InertLauncher final : public DesktopLauncher {
public:
    bool run(const QString&, const QStringList&) override { return true; }
};

// For its lifetime, the desktop's opener records the addresses handed to it and answers `succeeds`.
struct RecordingOpener {
    struct Launcher final : DesktopLauncher {
        explicit Launcher(RecordingOpener& owner)
            : owner(owner)
        { }
        bool run(const QString&, const QStringList& arguments) override
        {
            owner.opened.append(QUrl::fromEncoded(arguments.value(0).toLatin1()));
            return owner.succeeds;
        }
        RecordingOpener& owner;
    };

    RecordingOpener()
        : previous(DesktopLauncher::setShared(std::make_shared<Launcher>(*this)))
    { }
    ~RecordingOpener() { DesktopLauncher::setShared(previous); }
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;

    QList<QUrl> opened;
    bool succeeds = true;
    std::shared_ptr<DesktopLauncher> previous;
};

inline void installDesktopStandIns()
{
    DesktopLauncher::setShared(std::make_shared<InertLauncher>());
    ShopKeychain::setShared(std::make_shared<MemorySecretStore>());
}

} // namespace tavolin::testing
