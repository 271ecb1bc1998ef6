<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>caractère de contrôle</source>
            <translation>carácter de control</translation>
        </message>
        <message>
            <source>%1 au lieu de %2</source>
            <translation>%1 en lugar de %2</translation>
        </message>
        <message>
            <source>Ligne %1</source>
            <translation>Línea %1</translation>
        </message>
        <message>
            <source>Fichier</source>
            <translation>Archivo</translation>
        </message>
        <message>
            <source>jeu de caractères autre que ISO 8859-15 (%1)</source>
            <translation>juego de caracteres distinto de ISO 8859-15 (%1)</translation>
        </message>
        <message>
            <source>fin d'enregistrement autre que retour chariot et fin de ligne (CR LF)</source>
            <translation>fin de registro distinto de retorno de carro y salto de línea (CR LF)</translation>
        </message>
        <message>
            <source>la première ligne ne donne pas les noms des zones attendus</source>
            <translation>la primera línea no da los nombres de campos esperados</translation>
        </message>
        <message>
            <source>%1 zones au lieu de %2</source>
            <translation>%1 campos en lugar de %2</translation>
        </message>
        <message>
            <source>zone %1 vide</source>
            <translation>campo %1 vacío</translation>
        </message>
        <message>
            <source>zone %1 à « %2 » au lieu d'être vide</source>
            <translation>campo %1 con «%2» en lugar de estar vacío</translation>
        </message>
        <message>
            <source>zone %1 remplie sans la zone qui l'accompagne</source>
            <translation>campo %1 relleno sin el campo que lo acompaña</translation>
        </message>
        <message>
            <source>date %1 invalide (« %2 »)</source>
            <translation>fecha %1 no válida («%2»)</translation>
        </message>
        <message>
            <source>montant %1 invalide (« %2 »)</source>
            <translation>importe %1 no válido («%2»)</translation>
        </message>
        <message>
            <source>compte « %1 » : ses trois premiers caractères doivent être des chiffres du plan comptable</source>
            <translation>cuenta «%1»: sus tres primeros caracteres deben ser cifras del plan contable</translation>
        </message>
        <message>
            <source>écriture %1 déséquilibrée (débit et crédit différents)</source>
            <translation>asiento %1 descuadrado (debe y haber distintos)</translation>
        </message>
        <message>
            <source>numérotation des écritures discontinue (%1)</source>
            <translation>numeración de asientos discontinua (%1)</translation>
        </message>
        <message>
            <source>écriture %1 hors de l'ordre chronologique de validation</source>
            <translation>asiento %1 fuera del orden cronológico de validación</translation>
        </message>
        <message>
            <source>zone %1 différente d'une ligne à l'autre de l'écriture %2</source>
            <translation>campo %1 distinto entre las líneas del asiento %2</translation>
        </message>
        <message>
            <source>date d'écriture %1 hors de l'exercice</source>
            <translation>fecha de asiento %1 fuera del ejercicio</translation>
        </message>
        <message>
            <source>SIREN absent ou invalide : indiquez les 9 chiffres du SIREN dans Entreprise (il donne son nom au FEC).</source>
            <translation>SIREN ausente o no válido: indique las 9 cifras del SIREN en Empresa (da su nombre al FEC).</translation>
        </message>
        <message>
            <source>Au régime de la micro-entreprise, le livre des recettes et le registre des achats suffisent : l'export pour l'expert-comptable (FEC) concerne les sociétés et l'entrepreneur individuel au régime réel.</source>
            <translation>En el régimen de microempresa bastan el libro de ingresos y el registro de compras: la exportación para el contable (FEC) es para sociedades y empresarios individuales en régimen real.</translation>
        </message>
        <message>
            <source>Compte « %1 » (%2) : ses trois premiers caractères doivent être des chiffres du plan comptable (art. A47 A-1 du LPF). Corrigez-le dans le plan de comptes.</source>
            <translation>Cuenta «%1» (%2): sus tres primeros caracteres deben ser cifras del plan contable (art. A47 A-1 del LPF). Corríjala en el plan de cuentas.</translation>
        </message>
        <message>
            <source>Aucune écriture sur cet exercice : le FEC ne contiendra que la ligne des noms de zones.</source>
            <translation>Ningún asiento en este ejercicio: el FEC solo contendrá la línea de nombres de campos.</translation>
        </message>
        <message>
            <source>Exercice clos jusqu'au %1 seulement : les %2 écriture(s) suivantes sont provisoires (modifiables). Clôturez jusqu'au %3 avant l'envoi définitif.</source>
            <translation>Ejercicio cerrado solo hasta el %1: los %2 asientos siguientes son provisionales (modificables). Cierre hasta el %3 antes del envío definitivo.</translation>
        </message>
        <message>
            <source>Exercice pas encore clos : ses %1 écriture(s) sont provisoires (modifiables). Clôturez les comptes jusqu'au %2 (Déclarations › Clôture des comptes) avant l'envoi définitif.</source>
            <translation>Ejercicio aún no cerrado: sus %1 asientos son provisionales (modificables). Cierre las cuentas hasta el %2 (Declaraciones › Cierre de cuentas) antes del envío definitivo.</translation>
        </message>
        <message>
            <source>Le FEC produit ne passe pas le contrôle de son format :</source>
            <translation>El FEC producido no supera el control de su formato:</translation>
        </message>
        <message>
            <source>Le PDF d'une facture du dossier n'a pas pu être produit.</source>
            <translation>No se pudo generar el PDF de una factura del paquete.</translation>
        </message>
        <message>
            <source>Le dossier pour l'expert-comptable n'a pas pu être compressé.</source>
            <translation>No se pudo comprimir el paquete para el contable.</translation>
        </message>
        <message>
            <source>Exercice entier (FEC et pièces)</source>
            <translation>Ejercicio completo (FEC y justificantes)</translation>
        </message>
        <message>
            <source>Un trimestre (pièces)</source>
            <translation>Un trimestre (justificantes)</translation>
        </message>
        <message>
            <source>Un mois (pièces)</source>
            <translation>Un mes (justificantes)</translation>
        </message>
        <message>
            <source>Export pour l'expert-comptable</source>
            <translation>Exportación para el contable</translation>
        </message>
        <message>
            <source>Exporter le FEC…</source>
            <translation>Exportar el FEC…</translation>
        </message>
        <message>
            <source>Enregistrer le dossier…</source>
            <translation>Guardar el paquete…</translation>
        </message>
        <message>
            <source>Envoyer à l'expert-comptable…</source>
            <translation>Enviar al contable…</translation>
        </message>
        <message>
            <source>Plan de comptes…</source>
            <translation>Plan de cuentas…</translation>
        </message>
        <message>
            <source>Les écritures de l'exercice sont prêtes pour l'expert-comptable.</source>
            <translation>Los asientos del ejercicio están listos para el contable.</translation>
        </message>
        <message>
            <source>FEC de %1 écritures prêt : %2</source>
            <translation>FEC de %1 asientos listo: %2</translation>
        </message>
        <message>
            <source>Dossier prêt : %1.zip</source>
            <translation>Paquete listo: %1.zip</translation>
        </message>
        <message>
            <source>Le message à l'expert-comptable est ouvert dans votre messagerie.</source>
            <translation>El mensaje al contable está abierto en su correo.</translation>
        </message>
    </context>
</TS>
