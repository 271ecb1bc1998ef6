<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cette photo HEIC est endommagée ou incomplète : elle ne peut pas être lue. Exportez-la de nouveau depuis l'appareil.</source>
            <translation>This HEIC photo is damaged or incomplete and cannot be read. Export it again from the device.</translation>
        </message>
        <message>
            <source>Image illisible : choisissez un fichier PNG, JPEG ou HEIC.</source>
            <translation>Unreadable image: choose a PNG, JPEG or HEIC file.</translation>
        </message>
        <message>
            <source>Image illisible : choisissez un fichier %1.</source>
            <translation>Unreadable image: choose a %1 file.</translation>
        </message>
        <message>
            <source>Justificatifs (*.pdf *.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.webp);;Tous les fichiers (*)</source>
            <translation>Receipts (*.pdf *.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.webp);;All files (*)</translation>
        </message>
        <message>
            <source>Factures et justificatifs (*.pdf *.xml *.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.webp);;Tous les fichiers (*)</source>
            <translation>Invoices and receipts (*.pdf *.xml *.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.webp);;All files (*)</translation>
        </message>
    </context>
</TS>
