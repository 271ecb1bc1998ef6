<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>aucun bus de session n'est joignable (%1) : la recherche du bureau appelle ce fournisseur par le bus de session, qui le démarre lui-même.</source>
            <translation>kein Sitzungsbus erreichbar (%1): Die Suche der Arbeitsumgebung ruft diesen Anbieter über den Sitzungsbus auf, der ihn selbst startet.</translation>
        </message>
    </context>
</TS>
