<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Montant de l'avoir</source>
            <translation>Importe de la factura rectificativa</translation>
        </message>
        <message>
            <source>Montant TTC</source>
            <translation>Importe con IVA</translation>
        </message>
        <message>
            <source>Payé %1 · reste %2</source>
            <translation>Pagado %1 · quedan %2</translation>
        </message>
        <message>
            <source>en retard de %1 j</source>
            <translation>%1 d de retraso</translation>
        </message>
        <message>
            <source>aujourd'hui</source>
            <translation>hoy</translation>
        </message>
        <message>
            <source>dans %1 j</source>
            <translation>en %1 d</translation>
        </message>
        <message>
            <source>Émis le</source>
            <translation>Emitido el</translation>
        </message>
        <message>
            <source>Envoyé le</source>
            <translation>Enviado el</translation>
        </message>
        <message>
            <source>Paiements</source>
            <translation>Pagos</translation>
        </message>
        <message>
            <source>Aucun paiement enregistré.</source>
            <translation>Ningún pago registrado.</translation>
        </message>
        <message>
            <source>Échéance dépassée</source>
            <translation>Vencimiento superado</translation>
        </message>
        <message>
            <source>Relancée %1 fois, la dernière le %2</source>
            <translation>Recordatorios enviados: %1, el último el %2</translation>
        </message>
    </context>
</TS>
