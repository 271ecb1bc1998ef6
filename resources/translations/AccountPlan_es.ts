<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Clients et fournisseurs</source>
            <translation>Clientes y proveedores</translation>
        </message>
        <message>
            <source>Banque et caisse</source>
            <translation>Banco y caja</translation>
        </message>
        <message>
            <source>Exploitant et change</source>
            <translation>Titular y cambio</translation>
        </message>
        <message>
            <source>Charges : %1</source>
            <translation>Gastos: %1</translation>
        </message>
        <message>
            <source>Autres charges</source>
            <translation>Otros gastos</translation>
        </message>
        <message>
            <source>Proposé : %1 · %2</source>
            <translation>Propuesto: %1 · %2</translation>
        </message>
        <message>
            <source>Revenir au compte proposé</source>
            <translation>Volver a la cuenta propuesta</translation>
        </message>
        <message>
            <source>Libellé : %1</source>
            <translation>Denominación: %1</translation>
        </message>
        <message>
            <source>Revenir à tous les comptes proposés</source>
            <translation>Volver a todas las cuentas propuestas</translation>
        </message>
        <message>
            <source>Revenir aux comptes proposés ?</source>
            <translation>¿Volver a las cuentas propuestas?</translation>
        </message>
        <message>
            <source>Revenir aux comptes proposés</source>
            <translation>Volver a las cuentas propuestas</translation>
        </message>
        <message>
            <source>Les %1 compte(s) remplacé(s) reprennent le numéro du plan comptable général proposé par Tavolin.</source>
            <translation>Las %1 cuenta(s) sustituida(s) recuperan el número del plan contable general propuesto por Tavolin.</translation>
        </message>
        <message>
            <source>Plan de comptes</source>
            <translation>Plan de cuentas</translation>
        </message>
        <message>
            <source>Comptes de l'export pour l'expert-comptable</source>
            <translation>Cuentas de la exportación para el contable</translation>
        </message>
        <message>
            <source>Ces comptes servent à l'export pour l'expert-comptable (FEC) : Tavolin propose ceux du plan comptable général pour chaque usage. Remplacez un numéro par celui de votre cabinet si besoin ; laissez le champ vide pour garder le compte proposé. Numéros proposés à vérifier avec votre expert-comptable.</source>
            <translation>Estas cuentas sirven para la exportación para el contable (FEC): Tavolin propone las del plan contable general para cada uso. Sustituya un número por el de su gestoría si hace falta; deje el campo vacío para conservar la cuenta propuesta. Números propuestos que debe comprobar con su contable.</translation>
        </message>
        <message>
            <source>Rechercher</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Usage, numéro ou libellé</source>
            <translation>Uso, número o denominación</translation>
        </message>
        <message>
            <source>Numéro refusé : trois chiffres du plan comptable (classes 1 à 7) au début, puis chiffres ou lettres, sans espace ni ponctuation, 20 caractères au plus.</source>
            <translation>Número rechazado: tres cifras del plan contable (clases 1 a 7) al principio, luego cifras o letras, sin espacios ni puntuación, 20 caracteres como máximo.</translation>
        </message>
        <message>
            <source>Le plan de comptes n'a pas pu être enregistré</source>
            <translation>No se pudo guardar el plan de cuentas</translation>
        </message>
    </context>
</TS>
