<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>aucun bus de session n'est joignable (%1) : la recherche du bureau appelle ce fournisseur par le bus de session, qui le démarre lui-même.</source>
            <translation>no se puede acceder a ningún bus de sesión (%1): la búsqueda del escritorio llama a este proveedor por el bus de sesión, que lo inicia por sí mismo.</translation>
        </message>
    </context>
</TS>
