// What a test program installs in place of the desktop's programs and secret service, which a test must
// never start or touch: a launcher that starts nothing and answers that the program took the request,
// and secrets kept in memory. A test that looks at what was asked installs its own launcher and puts
// the one it replaced back.
#pragma once

#include "Foundation/DesktopLauncher.h"
#include "Shop/ShopCredentials.h"

#include <memory>

namespace tavolin::testing {

class InertLauncher final : public DesktopLauncher {
public:
    bool run(const QString&, const QStringList&) override { return true; }
};

inline void installDesktopStandIns()
{
    DesktopLauncher::setShared(std::make_shared<InertLauncher>());
    ShopKeychain::setShared(std::make_shared<MemorySecretStore>());
}

} // namespace tavolin::testing
