# Precompiled headers: the Qt, standard library and GoogleTest headers that nearly every file includes,
# parsed once per target instead of once per file. Only outside headers go in: a change to one of ours
# would otherwise rebuild everything, and a file must still include what it uses (a build configured with
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON checks that).
#
# One header per target (tavolin_core, tavolin_ui, and tavolin_test_support, whose header every test
# program reuses). GCC takes a precompiled header only with the compile flags it was made with, so a
# target gets its own rather than one made with other flags. ccache caches the header and the files
# that use it: CMake passes it with -include, and the scripts set the pch_defines,time_macros sloppiness
# that ccache needs for it.

set(TAVOLIN_PCH_STD
  <algorithm> <array> <cmath> <expected> <functional> <limits> <memory> <optional> <utility> <vector>)
set(TAVOLIN_PCH_CORE ${TAVOLIN_PCH_STD}
  <QByteArray> <QColor> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QImage> <QJsonArray>
  <QJsonDocument> <QJsonObject> <QJsonValue> <QList> <QLocale> <QMap> <QObject> <QPainter> <QPointer>
  <QRegularExpression> <QSet> <QString> <QStringList> <QTimer> <QUrl> <QUuid> <QVariant>)
set(TAVOLIN_PCH_UI ${TAVOLIN_PCH_CORE}
  <QAbstractButton> <QApplication> <QBoxLayout> <QCheckBox> <QDialog> <QEvent> <QHBoxLayout> <QKeyEvent>
  <QLabel> <QLineEdit> <QMenu> <QMouseEvent> <QPainterPath> <QPushButton> <QScrollArea> <QToolButton>
  <QVBoxLayout> <QWidget>)
set(TAVOLIN_PCH_TESTS ${TAVOLIN_PCH_UI}
  <gtest/gtest.h> <QSignalSpy> <QTemporaryDir> <QTest>)
