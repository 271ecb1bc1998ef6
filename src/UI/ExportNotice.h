// The word that ends an export: where the file went, and a way to see it there.
#pragma once

class QString;
class QWidget;

namespace tavolin {

class PremiumAlertModifier;

// Says over `view`'s window that the file or folder at `path` is saved, naming it and its folder, with
// "Afficher dans le dossier" (the file manager shows it selected) and "OK". Goes once answered.
PremiumAlertModifier* showExportDone(QWidget* view, const QString& path);

} // namespace tavolin
