<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk" sourcelanguage="mk">
<context>
    <name>DeviceReportWords</name>
    <message numerus="yes">
        <source>Дневник: последните %n реда</source>
        <translation>
            <numerusform>Дневник: последниот %n ред</numerusform>
            <numerusform>Дневник: последните %n реда</numerusform>
            <numerusform>Дневник: последните %n реда</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportText</name>
    <message numerus="yes">
        <source>Извозот е откажан по %1 од %n дена.</source>
        <extracomment>%1 days read of the period&apos;s %n.</extracomment>
        <translation>
            <numerusform>Извозот е откажан по %1 од %n ден.</numerusform>
            <numerusform>Извозот е откажан по %1 од %n дена.</numerusform>
            <numerusform>Извозот е откажан по %1 од %n дена.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 од %n дена не беа прочитани: %2.</source>
        <extracomment>%1 days of the period&apos;s %n were not read; %2 names them.</extracomment>
        <translation>
            <numerusform>%1 од %n ден не беа прочитани: %2.</numerusform>
            <numerusform>%1 од %n дена не беа прочитани: %2.</numerusform>
            <numerusform>%1 од %n дена не беа прочитани: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Запишани редови: %1 од %n дена.</source>
        <extracomment>%1 rows written for the %n days asked.</extracomment>
        <translation>
            <numerusform>Запишани редови: %1 од %n ден.</numerusform>
            <numerusform>Запишани редови: %1 од %n дена.</numerusform>
            <numerusform>Запишани редови: %1 од %n дена.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LineText</name>
    <message numerus="yes">
        <source>%n реда</source>
        <extracomment>The rows an export wrote into the workbook.</extracomment>
        <translation>
            <numerusform>%n ред</numerusform>
            <numerusform>%n реда</numerusform>
            <numerusform>%n реда</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Дневникот ги чува последните %1 реда: испуштени се најстарите %n операции.</source>
        <translation>
            <numerusform>Дневникот ги чува последните %1 реда: испуштена е најстарата операција.</numerusform>
            <numerusform>Дневникот ги чува последните %1 реда: испуштени се најстарите %n операции.</numerusform>
            <numerusform>Дневникот ги чува последните %1 реда: испуштени се најстарите %n операции.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Дневникот ги чува последните %1 реда: испуштени се најстарите %n операции и %2 реда од почетокот на најдолгата.</source>
        <translation>
            <numerusform>Дневникот ги чува последните %1 реда: испуштени се најстарата операција и %2 реда од почетокот на најдолгата.</numerusform>
            <numerusform>Дневникот ги чува последните %1 реда: испуштени се најстарите %n операции и %2 реда од почетокот на најдолгата.</numerusform>
            <numerusform>Дневникот ги чува последните %1 реда: испуштени се најстарите %n операции и %2 реда од почетокот на најдолгата.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Дневникот ги чува последните %1 реда: %n реда од почетокот на најдолгата.</source>
        <translation>
            <numerusform>Дневникот ги чува последните %1 реда: %n ред од почетокот на најдолгата.</numerusform>
            <numerusform>Дневникот ги чува последните %1 реда: %n реда од почетокот на најдолгата.</numerusform>
            <numerusform>Дневникот ги чува последните %1 реда: %n реда од почетокот на најдолгата.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProbeText</name>
    <message numerus="yes">
        <source>Ниту еден од %n порти не одговори на барањето за статус.</source>
        <translation>
            <numerusform>Единствениот порт не одговори на барањето за статус.</numerusform>
            <numerusform>Ниту еден од %n порти не одговори на барањето за статус.</numerusform>
            <numerusform>Ниту еден од %n порти не одговори на барањето за статус.</numerusform>
        </translation>
    </message>
</context>
</TS>
