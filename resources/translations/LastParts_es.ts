<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cette photo HEIC est endommagée ou incomplète : elle ne peut pas être lue. Exportez-la de nouveau depuis l'appareil.</source>
            <translation>Esta foto HEIC está dañada o incompleta: no se puede leer. Vuelva a exportarla desde el dispositivo.</translation>
        </message>
        <message>
            <source>Image illisible : choisissez un fichier PNG, JPEG ou HEIC.</source>
            <translation>Imagen ilegible: elija un archivo PNG, JPEG o HEIC.</translation>
        </message>
        <message>
            <source>Image illisible : choisissez un fichier %1.</source>
            <translation>Imagen ilegible: elija un archivo %1.</translation>
        </message>
        <message>
            <source>Justificatifs (*.pdf *.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.webp);;Tous les fichiers (*)</source>
            <translation>Justificantes (*.pdf *.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.webp);;Todos los archivos (*)</translation>
        </message>
        <message>
            <source>Factures et justificatifs (*.pdf *.xml *.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.webp);;Tous les fichiers (*)</source>
            <translation>Facturas y justificantes (*.pdf *.xml *.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.webp);;Todos los archivos (*)</translation>
        </message>
    </context>
</TS>
