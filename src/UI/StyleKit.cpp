#include "UI/StyleKit.h"

#include "UI/Fonts.h"

#include <QApplication>

namespace tavolin {

void installStyleKit(QApplication& application)
{
    registerApplicationFonts();
    application.setFont(styleFont(13));
}

} // namespace tavolin
