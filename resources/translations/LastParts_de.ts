<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cette photo HEIC est endommagée ou incomplète : elle ne peut pas être lue. Exportez-la de nouveau depuis l'appareil.</source>
            <translation>Dieses HEIC-Foto ist beschädigt oder unvollständig und kann nicht gelesen werden. Exportieren Sie es erneut vom Gerät.</translation>
        </message>
        <message>
            <source>Image illisible : choisissez un fichier PNG, JPEG ou HEIC.</source>
            <translation>Bild nicht lesbar: Wählen Sie eine PNG-, JPEG- oder HEIC-Datei.</translation>
        </message>
        <message>
            <source>Image illisible : choisissez un fichier %1.</source>
            <translation>Bild nicht lesbar: Wählen Sie eine %1-Datei.</translation>
        </message>
        <message>
            <source>Justificatifs (*.pdf *.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.webp);;Tous les fichiers (*)</source>
            <translation>Belege (*.pdf *.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.webp);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Factures et justificatifs (*.pdf *.xml *.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.webp);;Tous les fichiers (*)</source>
            <translation>Rechnungen und Belege (*.pdf *.xml *.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.webp);;Alle Dateien (*)</translation>
        </message>
    </context>
</TS>
