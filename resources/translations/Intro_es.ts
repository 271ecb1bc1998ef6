<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Devis et factures conformes</source>
            <translation>Presupuestos y facturas conformes</translation>
        </message>
        <message>
            <source>Micro, réel ou société</source>
            <translation>Micro, régimen real o sociedad</translation>
        </message>
        <message>
            <source>Mentions obligatoires, numérotation continue, PDF et Factur-X.</source>
            <translation>Menciones obligatorias, numeración continua, PDF y Factur-X.</translation>
        </message>
        <message>
            <source>Estimations URSSAF, aide à la 2035, clôture de l'exercice et export pour l'expert-comptable.</source>
            <translation>Estimaciones URSSAF, ayuda con el formulario 2035, cierre del ejercicio y exportación para el asesor contable.</translation>
        </message>
        <message>
            <source>Chiffre d'affaires, seuils, cotisations estimées</source>
            <translation>Volumen de negocio, umbrales, cotizaciones estimadas</translation>
        </message>
        <message>
            <source>EI au réel</source>
            <translation>Empresario individual, régimen real</translation>
        </message>
        <message>
            <source>Livre-journal, immobilisations, aide à la 2035</source>
            <translation>Libro diario, inmovilizado, ayuda con el formulario 2035</translation>
        </message>
        <message>
            <source>EURL ou SASU</source>
            <translation>EURL o SASU</translation>
        </message>
        <message>
            <source>Clôture et export pour l'expert-comptable</source>
            <translation>Cierre y exportación para el asesor contable</translation>
        </message>
        <message>
            <source>Présentation de Tavolin</source>
            <translation>Presentación de Tavolin</translation>
        </message>
        <message>
            <source>Suivant</source>
            <translation>Siguiente</translation>
        </message>
        <message>
            <source>Étape %1 sur %2</source>
            <translation>Paso %1 de %2</translation>
        </message>
        <message>
            <source>Revoir la présentation</source>
            <translation>Ver de nuevo la presentación</translation>
        </message>
        <message>
            <source>Passer</source>
            <translation>Omitir</translation>
        </message>
        <message>
            <source>Sur votre ordinateur</source>
            <translation>En su ordenador</translation>
        </message>
        <message>
            <source>Vos données restent sur cet ordinateur, sans compte à créer, en français, anglais, espagnol et allemand.</source>
            <translation>Sus datos se quedan en este ordenador, sin cuenta que crear, en francés, inglés, español y alemán.</translation>
        </message>
    </context>
</TS>
