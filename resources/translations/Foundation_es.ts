<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Français</source>
            <translation>Francés</translation>
        </message>
        <message>
            <source>Anglais</source>
            <translation>Inglés</translation>
        </message>
        <message>
            <source>Espagnol</source>
            <translation>Español</translation>
        </message>
        <message>
            <source>Allemand</source>
            <translation>Alemán</translation>
        </message>
        <message>
            <source>Le montant dépasse la capacité de calcul : vérifiez les quantités et les prix saisis.</source>
            <translation>El importe supera la capacidad de cálculo: compruebe las cantidades y los precios introducidos.</translation>
        </message>
        <message>
            <source>Données illisibles : la valeur enregistrée n'a pas la forme attendue.</source>
            <translation>Datos ilegibles: el valor guardado no tiene la forma esperada.</translation>
        </message>
        <message>
            <source>Données illisibles : la valeur « %1 » n'a pas la forme attendue.</source>
            <translation>Datos ilegibles: el valor «%1» no tiene la forma esperada.</translation>
        </message>
        <message>
            <source>Libéral non réglementé (BNC, SSI)</source>
            <translation>Profesión liberal no regulada (BNC, SSI)</translation>
        </message>
        <message>
            <source>Libéral réglementé (BNC, CIPAV)</source>
            <translation>Profesión liberal regulada (BNC, CIPAV)</translation>
        </message>
        <message>
            <source>Prestations de services commerciales (BIC)</source>
            <translation>Prestación de servicios comerciales (BIC)</translation>
        </message>
        <message>
            <source>Prestations de services artisanales (BIC)</source>
            <translation>Prestación de servicios artesanales (BIC)</translation>
        </message>
        <message>
            <source>Vente de marchandises (BIC)</source>
            <translation>Venta de mercancías (BIC)</translation>
        </message>
    </context>
</TS>
