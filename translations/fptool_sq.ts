<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq" sourcelanguage="mk">
<context>
    <name>AboutBox</name>
    <message>
        <source>(не се најде домашна папка)</source>
        <translation>(nuk u gjet dosja shtëpiake)</translation>
    </message>
    <message>
        <source>fptool %1: тестирање и ракување со фискален уред преку сериска порта.

Работна папка (setup.ini, seq.ini): %2
Лична папка на корисникот: %3
Поставки на инсталацијата: %4

© 2026 развивачите на fptool. Сите права задржани. Qt 6, libxlsxwriter и libsodium се користат под нивните лиценци.</source>
        <translation>fptool %1: testimi dhe përdorimi i një pajisjeje fiskale përmes një porte serike.

Dosja e punës (setup.ini, seq.ini): %2
Dosja personale e përdoruesit: %3
Cilësimet e instalimit: %4

© 2026 zhvilluesit e fptool. Të gjitha të drejtat të rezervuara. Qt 6, libxlsxwriter dhe libsodium përdoren sipas licencave të tyre.</translation>
    </message>
    <message>
        <source>За fptool</source>
        <translation>Rreth fptool</translation>
    </message>
</context>
<context>
    <name>Admin</name>
    <message>
        <source>Употреба: fptool-admin НАРЕДБА
  set-password            ја поставува лозинката за најава (се внесува двапати, без приказ)
  set-operator-password   ја поставува стандардната лозинка на операторот (четири цифри)
  set-transfer-code       го поставува кодот за рачен трансфер (четири цифри)
  set-answer-time МС      го поставува најкусото време (во милисекунди, од %2 до %3) за кое уредот
                          треба да почне да одговара
  show                    покажува кои поставки се поставени (без лозинките и шифрите)
  -h, --help              оваа помош
  --version               верзијата на програмата
Лозинките и шифрите се читаат само од стандардниот влез: внесете ги кога ќе бидат побарани
(без приказ) или пренесете ги на стандардниот влез.
Датотека: %1
</source>
        <translation>Përdorimi: fptool-admin KOMANDA
  set-password            cakton fjalëkalimin e hyrjes (shkruhet dy herë, pa u shfaqur)
  set-operator-password   cakton fjalëkalimin standard të operatorit (katër shifra)
  set-transfer-code       cakton kodin e transferimit manual (katër shifra)
  set-answer-time MS      cakton kohën më të shkurtër (në milisekonda, nga %2 deri %3) brenda së cilës
                          pajisja duhet të fillojë të përgjigjet
  show                    tregon cilat cilësime janë caktuar (pa fjalëkalimet dhe kodet)
  -h, --help              kjo ndihmë
  --version               versioni i programit
Fjalëkalimet dhe kodet lexohen vetëm nga hyrja standarde: shkruajini kur të kërkohen
(pa u shfaqur) ose jepini në hyrjen standarde.
Skedari: %1
</translation>
    </message>
    <message>
        <source>Ништо не е внесено; ништо не е променето.</source>
        <translation>Nuk u shkrua asgjë; asgjë nuk u ndryshua.</translation>
    </message>
    <message>
        <source>Внесот не е важечки текст во кодирањето на терминалот (UTF-8); ништо не е променето. Внесете го повторно со знаци што терминалот ги праќа правилно.</source>
        <translation>Hyrja nuk është tekst i vlefshëm në kodimin e terminalit (UTF-8); asgjë nuk u ndryshua. Shkruajeni përsëri me shenja që terminali i dërgon saktë.</translation>
    </message>
    <message>
        <source>Нова лозинка за најава: </source>
        <translation>Fjalëkalimi i ri i hyrjes: </translation>
    </message>
    <message>
        <source>Повторете ја лозинката: </source>
        <translation>Përsëritni fjalëkalimin: </translation>
    </message>
    <message>
        <source>Двете лозинки не се исти; ништо не е променето.
</source>
        <translation>Dy fjalëkalimet nuk janë të njëjta; asgjë nuk u ndryshua.
</translation>
    </message>
    <message>
        <source>Лозинката за најава е поставена.</source>
        <translation>Fjalëkalimi i hyrjes u caktua.</translation>
    </message>
    <message>
        <source>Шифрата не се дава на командната линија, каде што ја гледаат ps и историјата на командите. Повикајте „fptool-admin %1“ без шифра и внесете ја кога ќе биде побарана, или пренесете ја на стандардниот влез (на пр. од датотека: fptool-admin %1 &lt; датотека).
</source>
        <translation>Kodi nuk jepet në rreshtin e komandës, ku e shohin ps dhe historia e komandave. Thirrni „fptool-admin %1“ pa kod dhe shkruajeni kur të kërkohet, ose jepeni në hyrjen standarde (p.sh. nga një skedar: fptool-admin %1 &lt; skedari).
</translation>
    </message>
    <message>
        <source>Код за рачен трансфер: </source>
        <translation>Kodi i transferimit manual: </translation>
    </message>
    <message>
        <source>Лозинка на операторот: </source>
        <translation>Fjalëkalimi i operatorit: </translation>
    </message>
    <message>
        <source>Кодот за рачен трансфер е поставен.</source>
        <translation>Kodi i transferimit manual u caktua.</translation>
    </message>
    <message>
        <source>Стандардната лозинка на операторот е поставена.</source>
        <translation>Fjalëkalimi standard i operatorit u caktua.</translation>
    </message>
    <message>
        <source>„%1“ не е број на милисекунди.</source>
        <translation>„%1“ nuk është numër milisekondash.</translation>
    </message>
    <message>
        <source>Најкусото време за одговор е поставено на %1 ms.</source>
        <translation>Koha më e shkurtër e përgjigjes u caktua në %1 ms.</translation>
    </message>
    <message>
        <source>Датотека: %1
</source>
        <translation>Skedari: %1
</translation>
    </message>
    <message>
        <source>Лозинка за најава: %1
</source>
        <translation>Fjalëkalimi i hyrjes: %1
</translation>
    </message>
    <message>
        <source>не е поставена</source>
        <translation>nuk është caktuar</translation>
    </message>
    <message>
        <source>поставена</source>
        <translation>i caktuar</translation>
    </message>
    <message>
        <source>Лозинка на операторот: %1
</source>
        <translation>Fjalëkalimi i operatorit: %1
</translation>
    </message>
    <message>
        <source>стандардна</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>Код за рачен трансфер: %1
</source>
        <translation>Kodi i transferimit manual: %1
</translation>
    </message>
    <message>
        <source>поставен</source>
        <translation>i caktuar</translation>
    </message>
    <message>
        <source>стандарден</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>Најкусо време за одговор: %1 ms%2
</source>
        <translation>Koha më e shkurtër e përgjigjes: %1 ms%2
</translation>
    </message>
    <message>
        <source> (стандардно)</source>
        <translation> (standard)</translation>
    </message>
</context>
<context>
    <name>AppStart</name>
    <message>
        <source>Употреба: fptool [--user-folder] [--journal ДАТОТЕКА] [опции на Qt, на пример -platform xcb]

fptool тестира и ракува со фискален уред (фискална каса) преку сериска порта.

Опции:
  --user-folder  работи во личната папка на корисникот: %1
                 ($XDG_DATA_HOME/fptool, инаку ~/.local/share/fptool). Ако ја нема, ја прави
                 достапна само за корисникот, со setup.ini без најава и со македонски натписи.
                 Врска или туѓа папка не се користи; ако другите можат да пишуваат во неа,
                 добива права 700. Така го пушта менито.
  --journal ДАТОТЕКА
                 го допишува дневникот на комуникацијата (секоја операција, нејзините рамки
                 и како заврши; тајните скриени) на крајот на ДАТОТЕКА додека работи. Ако ја
                 нема, ја прави достапна само за корисникот (600). Врска, нешто што не е
                 обична датотека или туѓа датотека не се користи: fptool кажува зошто и
                 завршува со излезен код 1.
  -h, --help     ја печати оваа помош
  --version      ја печати верзијата

Датотеки во работната папка: setup.ini (поставки: L:DA ја вклучува најавата,
Language:English ја дава целата програма на англиски, Language:Shqip на албански)
и seq.ini (бројач на рамки, го прави главниот прозорец). Без --user-folder работната
папка е папката од која е пуштен fptool;
ако таму нема setup.ini, fptool кажува каде ја барал и завршува со излезен код 1.

Поставките на инсталацијата (лозинки, код за трансфер) се во
$XDG_CONFIG_HOME/fptool/settings.ini (~/.config/fptool/settings.ini); ги поставува fptool-admin.
Портот и брзината избрани последни се чуваат во $XDG_STATE_HOME/fptool/port
(~/.local/state/fptool/port) и се нудат при следното пуштање.
</source>
        <translation>Përdorimi: fptool [--user-folder] [--journal SKEDARI] [opsione të Qt, për shembull -platform xcb]

fptool teston dhe përdor një pajisje fiskale (arkë fiskale) përmes një porte serike.

Opsionet:
  --user-folder  punon në dosjen personale të përdoruesit: %1
                 ($XDG_DATA_HOME/fptool, përndryshe ~/.local/share/fptool). Kur mungon, e krijon
                 vetëm për përdoruesin, me një setup.ini pa hyrje dhe me mbishkrime maqedonisht.
                 Një lidhje ose dosje e një tjetri nuk përdoret; kur të tjerët mund të shkruajnë në të,
                 merr të drejtat 700. Kështu e nis menyja.
  --journal SKEDARI
                 shton ditarin e komunikimit (çdo veprim, kornizat e tij
                 dhe si përfundoi; të fshehtat të fshehura) në fund të SKEDARIT ndërsa punon. Kur
                 mungon, e krijon vetëm për përdoruesin (600). Një lidhje, diçka që nuk është
                 skedar i zakonshëm ose skedar i një tjetri nuk përdoret: fptool thotë pse dhe
                 përfundon me kodin e daljes 1.
  -h, --help     shtyp këtë ndihmë
  --version      shtyp versionin

Skedarët në dosjen e punës: setup.ini (cilësimet: L:DA e ndez hyrjen,
Language:English e jep tërë programin në anglisht, Language:Shqip në shqip)
dhe seq.ini (numëruesi i kornizave, e krijon dritarja kryesore). Pa --user-folder dosja e
punës është dosja nga e cila u nis fptool;
kur aty nuk ka setup.ini, fptool thotë ku e kërkoi dhe përfundon me kodin e daljes 1.

Cilësimet e instalimit (fjalëkalimet, kodi i transferimit) janë në
$XDG_CONFIG_HOME/fptool/settings.ini (~/.config/fptool/settings.ini); i cakton fptool-admin.
Porta dhe shpejtësia e zgjedhur së fundi ruhen në $XDG_STATE_HOME/fptool/port
(~/.local/state/fptool/port) dhe ofrohen në nisjen e ardhshme.
</translation>
    </message>
    <message>
        <source>(не се најде домашна папка)</source>
        <translation>(nuk u gjet dosja shtëpiake)</translation>
    </message>
    <message>
        <source>Употреба: fptool.exe [--user-folder] [--journal ДАТОТЕКА] [опции на Qt]

fptool тестира и ракува со фискален уред (фискална каса) преку сериска порта.

Опции:
  --user-folder  работи во личната папка на корисникот: %1
                 (%LOCALAPPDATA%\fptool). Ако ја нема, ја прави достапна само за корисникот,
                 со setup.ini без најава и со македонски натписи. Врска или туѓа папка не се
                 користи; ако другите можат да ја менуваат, ја затвора за нив. Така го пушта
                 менито Start.
  --journal ДАТОТЕКА
                 го допишува дневникот на комуникацијата (секоја операција, нејзините рамки
                 и како заврши; тајните скриени) на крајот на ДАТОТЕКА додека работи. Ако ја
                 нема, ја прави достапна само за корисникот. Врска, нешто што не е обична
                 датотека или туѓа датотека не се користи: fptool кажува зошто и завршува
                 со излезен код 1.
  -h, --help     ја печати оваа помош
  --version      ја печати верзијата

Датотеки во работната папка: setup.ini (поставки: L:DA ја вклучува најавата,
Language:English ја дава целата програма на англиски, Language:Shqip на албански)
и seq.ini (бројач на рамки, го прави главниот прозорец). Без --user-folder работната
папка е папката од која е пуштен fptool. Ако таму нема setup.ini, а тоа е папката на
fptool.exe (двоен клик во отпакуваниот zip), fptool работи во личната папка; инаку
кажува каде ја барал setup.ini и завршува со излезен код 1.

Поставките на инсталацијата (лозинки, код за трансфер) се во %2
(%ProgramData%\fptool\settings.ini); ги поставува fptool-admin, пуштен како администратор.
Папката и датотеката ги менуваат само администраторите (Properties, Security), а ги
читаат сите корисници. Портот и брзината избрани последни се чуваат во %3
и се нудат при следното пуштање.
</source>
        <translation>Përdorimi: fptool.exe [--user-folder] [--journal SKEDARI] [opsione të Qt]

fptool teston dhe përdor një pajisje fiskale (arkë fiskale) përmes një porte serike.

Opsionet:
  --user-folder  punon në dosjen personale të përdoruesit: %1
                 (%LOCALAPPDATA%\fptool). Kur mungon, e krijon vetëm për përdoruesin,
                 me një setup.ini pa hyrje dhe me mbishkrime maqedonisht. Një lidhje ose dosje
                 e një tjetri nuk përdoret; kur të tjerët mund ta ndryshojnë, ua mbyll atyre.
                 Kështu e nis menyja Start.
  --journal SKEDARI
                 shton ditarin e komunikimit (çdo veprim, kornizat e tij
                 dhe si përfundoi; të fshehtat të fshehura) në fund të SKEDARIT ndërsa punon. Kur
                 mungon, e krijon vetëm për përdoruesin. Një lidhje, diçka që nuk është skedar
                 i zakonshëm ose skedar i një tjetri nuk përdoret: fptool thotë pse dhe
                 përfundon me kodin e daljes 1.
  -h, --help     shtyp këtë ndihmë
  --version      shtyp versionin

Skedarët në dosjen e punës: setup.ini (cilësimet: L:DA e ndez hyrjen,
Language:English e jep tërë programin në anglisht, Language:Shqip në shqip)
dhe seq.ini (numëruesi i kornizave, e krijon dritarja kryesore). Pa --user-folder dosja e
punës është dosja nga e cila u nis fptool. Kur aty nuk ka setup.ini dhe ajo është dosja e
fptool.exe (klikim i dyfishtë në zip-in e shpaketuar), fptool punon në dosjen personale;
përndryshe thotë ku e kërkoi setup.ini dhe përfundon me kodin e daljes 1.

Cilësimet e instalimit (fjalëkalimet, kodi i transferimit) janë në %2
(%ProgramData%\fptool\settings.ini); i cakton fptool-admin, i nisur si administrator.
Dosjen dhe skedarin i ndryshojnë vetëm administratorët (Properties, Security), kurse i
lexojnë të gjithë përdoruesit. Porta dhe shpejtësia e zgjedhur së fundi ruhen në %3
dhe ofrohen në nisjen e ardhshme.
</translation>
    </message>
    <message>
        <source>Дневникот на секоја операција (без тајните) се додава во $XDG_STATE_HOME/fptool/journal
(~/.local/state/fptool/journal), една датотека на ден, само ваша.
</source>
        <translation>Ditari i çdo veprimi (pa të fshehtat) shtohet në $XDG_STATE_HOME/fptool/journal
(~/.local/state/fptool/journal), një skedar në ditë, vetëm juaji.
</translation>
    </message>
    <message>
        <source>Дневникот на секоја операција (без тајните) се додава во %1
(%LOCALAPPDATA%\fptool\journal), една датотека на ден, само ваша.
</source>
        <translation>Ditari i çdo veprimi (pa të fshehtat) shtohet në %1
(%LOCALAPPDATA%\fptool\journal), një skedar në ditë, vetëm juaji.
</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Непозната опција „%1“.</source>
        <translation>Opsion i panjohur „%1“.</translation>
    </message>
    <message>
        <source>На опцијата --%1 ѝ недостасува вредност.</source>
        <translation>Opsionit --%1 i mungon vlera.</translation>
    </message>
    <message>
        <source>Опцијата --%1 не прима вредност.</source>
        <translation>Opsioni --%1 nuk merr vlerë.</translation>
    </message>
    <message>
        <source>Опцијата --%1 е дадена двапати.</source>
        <translation>Opsioni --%1 është dhënë dy herë.</translation>
    </message>
    <message>
        <source>Недостасува наредба.</source>
        <translation>Mungon komanda.</translation>
    </message>
    <message>
        <source>Непозната наредба „%1“.</source>
        <translation>Komandë e panjohur „%1“.</translation>
    </message>
    <message>
        <source>Опцијата --%1 не важи за наредбата %2.</source>
        <translation>Opsioni --%1 nuk vlen për komandën %2.</translation>
    </message>
    <message>
        <source>Брзината „%1“ (--baud) не е брзина на уредот; тоа се %2 бауди.</source>
        <translation>Shpejtësia „%1“ (--baud) nuk është shpejtësi e pajisjes; ato janë %2 baud.</translation>
    </message>
    <message>
        <source>Лозинка на операторот</source>
        <translation>Fjalëkalimi i operatorit</translation>
    </message>
    <message>
        <source>Назив (група %1)</source>
        <translation>Emri (grupi %1)</translation>
    </message>
    <message>
        <source>Количина (група %1)</source>
        <translation>Sasia (grupi %1)</translation>
    </message>
    <message>
        <source>Цена (група %1)</source>
        <translation>Çmimi (grupi %1)</translation>
    </message>
    <message>
        <source>Ред на сметката (група %1)</source>
        <translation>Rreshti i kuponit (grupi %1)</translation>
    </message>
    <message>
        <source>Сметка</source>
        <translatorcomment>Сметка: the fiscal receipt the device prints; the term printed on receipts in North Macedonia is kupon fiskal.</translatorcomment>
        <translation>Kuponi</translation>
    </message>
    <message>
        <source>ДДВ стапка %1</source>
        <translation>Norma e TVSH-së %1</translation>
    </message>
    <message>
        <source>ДДВ стапки</source>
        <translation>Normat e TVSH-së</translation>
    </message>
    <message>
        <source>Сума</source>
        <translation>Shuma</translation>
    </message>
    <message>
        <source>Бајт %1
</source>
        <translation>Bajti %1
</translation>
    </message>
    <message>
        <source>Во папката %1 немаше seq.ini: создаден е со 32, како што го создава прозорецот на fptool.</source>
        <translation>Në dosjen %1 nuk kishte seq.ini: u krijua me 32, siç e krijon dritarja e fptool.</translation>
    </message>
    <message>
        <source>Статус: %1 (грешка %2)
</source>
        <translation>Statusi: %1 (gabimi %2)
</translation>
    </message>
    <message>
        <source>Папката „%1“ (--work-dir) не постои.</source>
        <translation>Dosja „%1“ (--work-dir) nuk ekziston.</translation>
    </message>
    <message>
        <source>Погрешен број аргументи за %1. Видете fptool-cli --help.</source>
        <translation>Numër i gabuar argumentesh për %1. Shihni fptool-cli --help.</translation>
    </message>
    <message>
        <source>%1	%2	%3	(грешка %4)
</source>
        <translation>%1	%2	%3	(gabimi %4)
</translation>
    </message>
    <message>
        <source>„%1“ не е време во облик ДД-ММ-ГГ ЧЧ:ММ:СС (на пример 31-12-25 23:59:00) или now.</source>
        <translation>„%1“ nuk është kohë në formën DD-MM-VV OO:MM:SS (për shembull 31-12-25 23:59:00) ose now.</translation>
    </message>
    <message>
        <source>Стапките се пишуваат четири, одделени со запирка, а децималниот знак е точка: A,B,C,D (на пример 18.50,5.00,0.00,0.00).</source>
        <translation>Normat shkruhen katër, të ndara me presje, dhe shenja dhjetore është pika: A,B,C,D (për shembull 18.50,5.00,0.00,0.00).</translation>
    </message>
    <message>
        <source>„%1“ не е датум во облик ГГГГ-ММ-ДД.</source>
        <translation>„%1“ nuk është datë në formën VVVV-MM-DD.</translation>
    </message>
    <message>
        <source>Датотеката „%1“ не постои.</source>
        <translation>Skedari „%1“ nuk ekziston.</translation>
    </message>
    <message>
        <source>„%1“ не е обична датотека; сметката се чита само од обична CSV датотека.</source>
        <translation>„%1“ nuk është skedar i zakonshëm; kuponi lexohet vetëm nga një skedar i zakonshëm CSV.</translation>
    </message>
    <message>
        <source>Датотеката „%1“ е поголема од %2 KiB, а сметка од четири реда е многу помала. Проверете дали е тоа вистинската датотека.</source>
        <translation>Skedari „%1“ është më i madh se %2 KiB, kurse një kupon me katër rreshta është shumë më i vogël. Kontrolloni nëse është skedari i duhur.</translation>
    </message>
    <message>
        <source>Датотеката „%1“ не може да се прочита: %2.</source>
        <translation>Skedari „%1“ nuk mund të lexohet: %2.</translation>
    </message>
    <message>
        <source>%1, %2. Ништо не е испратено.</source>
        <translation>%1, %2. Asgjë nuk u dërgua.</translation>
    </message>
    <message>
        <source>ОД</source>
        <translation>NGA</translation>
    </message>
    <message>
        <source>ДО</source>
        <translation>DERI</translation>
    </message>
    <message>
        <source>Датотеката на --out мора да завршува на .xlsx.</source>
        <translation>Skedari i --out duhet të mbarojë me .xlsx.</translation>
    </message>
    <message>
        <source>„%1“ (--out) е папка.</source>
        <translation>„%1“ (--out) është dosje.</translation>
    </message>
    <message>
        <source>Одговорот за %1 носи „%2“ наместо број.</source>
        <translation>Përgjigjja për %1 sjell „%2“ në vend të një numri.</translation>
    </message>
    <message>
        <source> Видете fptool-cli --help.
</source>
        <translation> Shihni fptool-cli --help.
</translation>
    </message>
    <message>
        <source>Наредбата ports прима --port само со --probe.</source>
        <translation>Komanda ports merr --port vetëm me --probe.</translation>
    </message>
    <message>
        <source>Дајте ги портите по --probe или една со --port, не двете.</source>
        <translation>Jepni portat pas --probe ose një me --port, jo të dyja.</translation>
    </message>
    <message>
        <source>Недостасува --port ИМЕ (на пример --port ttyUSB0 или --port socket://192.168.1.50:4001).</source>
        <translation>Mungon --port EMRI (për shembull --port ttyUSB0 ose --port socket://192.168.1.50:4001).</translation>
    </message>
    <message>
        <source>Период</source>
        <translation>Periudha</translation>
    </message>
    <message>
        <source>Уредот врати: %1
</source>
        <translation>Pajisja ktheu: %1
</translation>
    </message>
    <message>
        <source>Употреба: fptool-cli [опции] НАРЕДБА [аргументи]

Една операција на фискалниот уред по повик. Портот се задава со --port ИМЕ
(име од листата на порти, име на виртуелен порт или патека до уредот) или со
мрежна адреса: socket://ДОМАЌИН:ПОРТ (бајтите на линијата непроменети преку TCP,
сервер за сериски уреди во raw режим или уред со мрежа) или rfc2217://ДОМАЌИН:ПОРТ
(Telnet со контрола на сериската порта: серверот ја поставува својата линија на
брзината и 8N1); ДОМАЌИН е име, IPv4-адреса или IPv6-адреса во загради
([::1]:4001). --port е потребен за секоја наредба освен ports и report. Брзината е 9600
бауди, освен ако --baud не каже друга.

Наредби:
  ports [--probe [ИМЕ...]]   ги наведува сериските и виртуелните порти; со --probe
                             секој порт (или само наведените, или само адресата на
                             --port) го прашува за статус, на избраната брзина, па
                             на другите, и кажува кој одговори и на која брзина;
                             мрежата не се пребарува
  status                     статус на уредот: шесте бајти по бит, со натпис, и
                             бројот на грешка на уредот со неговиот текст
  x-report                   контролен X извештај
  operators-report           извештај по оператори
  z-report                   дневен Z извештај
  transfer                   рачен трансфер (со кодот за трансфер на инсталацијата)
  clock [now|ДД-ММ-ГГ ЧЧ:ММ:СС]
                             го поставува часовникот на уредот (стандардно: сега)
  rates                      ги чита четирите ДДВ стапки
  rates A,B,C,D              ги запишува четирите ДДВ стапки и ја печати одлуката
  fm-report ОД ДО [--full]   извештај од фискалната меморија за период
                             (датуми ГГГГ-ММ-ДД; стандардно краток, --full целосен)
  service-sum ИЗНОС          службени пари: внес (позитивен) или извод (негативен)
  receipt ДАТОТЕКА [--storno] [--payment cash|invoice|card]
                             печати сметка со редовите од CSV датотека (UTF-8):
                             назив,група,цена,количина,кирилица
                             група A-D (A=18%, B=5%, C=0%, D=не е предмет на ДДВ),
                             кирилица yes/no (буква на групата на кирилица);
                             барем еден ред, најмногу еден по група; прв ред
                             „name,...“ е заглавие; децималниот знак е точка (55.50);
                             секое поле се проверува пред да се испрати првата рамка;
                             ако уредот одбие рамка, ништо по неа не се праќа
  close-receipt [--payment cash|invoice|card]
                             плаќање и затворање на отворена сметка
  export ОД ДО [--daily] [--out ДАТОТЕКА.xlsx]
                             извоз на податоците во табела (датуми ГГГГ-ММ-ДД,
                             ОД не по ДО): едно барање и еден ред за целиот период,
                             или со --daily по едно барање и ред за секој ден;
                             стандардно fptool-ДДММГГГГ-ДДММГГГГ.xlsx во тековната
                             папка, без да се пребрише постоечка датотека; --out
                             постоечка датотека ја заменува со целата нова табела;
                             без прочитани податоци нема табела (излезен код не е 0);
                             Ctrl-C го запира извозот и ги зачувува прочитаните денови
  report [--out ДАТОТЕКА]    извештај за уредот, за зачувување или праќање: програмата,
                             папките и поставките (за тајните само дали се поставени),
                             линијата и бројачот, уредот прашан само за статус и за
                             ДДВ стапките (ништо не менува и не печати) и последните
                             200 реда од дневникот; без --out на стандардниот излез,
                             со --out во датотека само за вас; --port не е потребен

Опции:
  --port ИМЕ                 портот на уредот, или неговата мрежна адреса
                             (socket://ДОМАЌИН:ПОРТ, rfc2217://ДОМАЌИН:ПОРТ)
  --baud БРЗИНА              брзината на линијата во бауди, како што е поставена на
                             уредот: 1200, 2400, 4800, 9600, 19200, 38400, 57600 или
                             115200 (стандардно 9600); другите поставки на линијата
                             ги одредува уредот (8 бита, без парност, 1 стоп-бит);
                             со rfc2217:// се поставува на серверот, а со socket://
                             брзината е поставката на самиот сервер и --baud не ја
                             менува
  --json                     еден JSON објект на стандардниот излез (клучеви на англиски):
                             command, port, frames, status, result, error, exitCode
  --trace                    дневникот на комуникацијата на стандардниот излез за
                             грешки: секоја операција, секоја рамка кон уредот и од
                             него со време, дешифрирана и во hex, и како заврши
                             (тајните се скриени; ехото на линијата се означува)
  --work-dir ПАПКА           папката на seq.ini; стандардно личната папка на fptool,
                             %1, истата
                             што ја користи fptool пуштен од менито, па двата делат
                             еден бројач; seq.ini што недостасува се создава со 32.
                             Личната папка се проверува: ако е врска или туѓа, не се
                             користи (код 3); ако другите можат да пишуваат во неа,
                             добива права 700
  -h, --help                 оваа помош
  --version                  верзијата на програмата

Излезни кодови:
  0  готово, уредот не пријавува грешка (предупредувањата, како малку хартија,
     се наведуваат)
  1  уредот ја одби наредбата или пријавува дефект (бит за одбивање или дефект,
     или број на грешка во статусот), или ги одби стапките; export: уредот
     немаше податоци за ниту еден побаран ден
  2  уредот не одговори или неговиот одговор е оштетен, или портата исчезна
     или мрежната врска се прекина за време на операцијата (ports --probe:
     ниту еден порт не одговори)
  3  портот не може да се отвори (зафатен, без дозвола, го нема) или мрежната
     врска не се воспостави (серверот не е пронајден, ја одби врската, не
     одговори за неколку секунди, не прифаќа RFC 2217), бројачот seq.ini не може
     да се прочита или запише, или личната папка не смее да се користи: ништо
     не стигна до уредот и не е потрошен ниту еден број
  4  погрешни аргументи (и погрешна мрежна адреса) или одбиен внес (и период на
     export со ОД по ДО): ништо не е испратено
  128+N  export запрен со сигналот N (130 за Ctrl-C)

Дневникот на секоја операција (истите редови како --trace, без тајните) се додава
во %2, една датотека
на ден, само ваша; деновите постари од 90 и вишокот над 50 MB се бришат.

Пораките одат на стандардниот излез за грешки, резултатите, помошта и верзијата
на стандардниот излез. Јазикот е како во fptool, од setup.ini во папката на --work-dir
(стандардно личната папка): Language:English англиски, Language:Shqip албански,
инаку македонски.
</source>
        <translation>Përdorimi: fptool-cli [opsione] KOMANDA [argumente]

Një veprim i pajisjes fiskale për thirrje. Porta jepet me --port EMRI
(një emër nga lista e portave, emri i një porte virtuale ose shtegu i pajisjes) ose me
një adresë rrjeti: socket://HOSTI:PORTA (bajtet e linjës të pandryshuara përmes TCP,
server pajisjesh serike në regjim raw ose pajisje me rrjet) ose rfc2217://HOSTI:PORTA
(Telnet me kontroll të portës serike: serveri e cakton linjën e vet në
shpejtësinë dhe 8N1); HOSTI është emër, adresë IPv4 ose adresë IPv6 në kllapa
([::1]:4001). --port nevojitet për çdo komandë përveç ports dhe report. Shpejtësia është 9600
baud, përveç kur --baud thotë tjetër.

Komandat:
  ports [--probe [EMRI...]]  liston portat serike dhe virtuale; me --probe
                             pyet çdo portë (ose vetëm ato të dhëna, ose vetëm adresën e
                             --port) për statusin, në shpejtësinë e zgjedhur, pastaj
                             në të tjerat, dhe thotë cila u përgjigj dhe në cilën shpejtësi;
                             rrjeti nuk kërkohet
  status                     statusi i pajisjes: gjashtë bajtet bit për bit, me mbishkrim, dhe
                             numri i gabimit të pajisjes me tekstin e tij
  x-report                   raporti kontrollues X
  operators-report           raporti sipas operatorëve
  z-report                   raporti ditor Z
  transfer                   transferimi manual (me kodin e transferimit të instalimit)
  clock [now|DD-MM-VV OO:MM:SS]
                             cakton orën e pajisjes (standard: tani)
  rates                      lexon katër normat e TVSH-së
  rates A,B,C,D              shkruan katër normat e TVSH-së dhe shtyp vendimin
  fm-report NGA DERI [--full] raporti i memories fiskale për një periudhë
                             (datat VVVV-MM-DD; standard i shkurtër, --full i plotë)
  service-sum SHUMA          para shërbimi: futje (pozitive) ose nxjerrje (negative)
  receipt SKEDARI [--storno] [--payment cash|invoice|card]
                             shtyp një kupon fiskal me rreshtat e një skedari CSV (UTF-8):
                             emri,grupi,çmimi,sasia,cirilik
                             grupi A-D (A=18%, B=5%, C=0%, D=jo objekt i TVSH-së),
                             cirilik yes/no (shkronja e grupit në cirilik);
                             të paktën një rresht, më së shumti një për grup; rreshti i parë
                             „name,...“ është kokë; shenja dhjetore është pika (55.50);
                             çdo fushë kontrollohet para se të dërgohet korniza e parë;
                             kur pajisja refuzon një kornizë, asgjë pas saj nuk dërgohet
  close-receipt [--payment cash|invoice|card]
                             pagesa dhe mbyllja e një kuponi të hapur
  export NGA DERI [--daily] [--out SKEDARI.xlsx]
                             eksporti i të dhënave në tabelë (datat VVVV-MM-DD,
                             NGA jo pas DERI): një kërkesë dhe një rresht për tërë periudhën,
                             ose me --daily një kërkesë dhe rresht për çdo ditë;
                             standard fptool-DDMMVVVV-DDMMVVVV.xlsx në dosjen
                             aktuale, pa mbishkruar një skedar ekzistues; --out
                             e zëvendëson një skedar ekzistues me tërë tabelën e re;
                             pa të dhëna të lexuara nuk ka tabelë (kodi i daljes nuk është 0);
                             Ctrl-C e ndal eksportin dhe ruan ditët e lexuara
  report [--out SKEDARI]     raport për pajisjen, për ta ruajtur ose dërguar: programi,
                             dosjet dhe cilësimet (për të fshehtat vetëm nëse janë
                             caktuar), linja dhe numëruesi, pajisja e pyetur vetëm
                             për statusin dhe normat e TVSH-së (asgjë nuk ndryshon
                             e nuk shtypet) dhe 200 rreshtat e fundit të ditarit;
                             pa --out në daljen standarde, me --out në skedar
                             vetëm për ju; --port nuk nevojitet

Opsionet:
  --port EMRI                porta e pajisjes, ose adresa e saj në rrjet
                             (socket://HOSTI:PORTA, rfc2217://HOSTI:PORTA)
  --baud SHPEJTËSIA          shpejtësia e linjës në baud, siç është caktuar në
                             pajisje: 1200, 2400, 4800, 9600, 19200, 38400, 57600 ose
                             115200 (standard 9600); cilësimet e tjera të linjës
                             i përcakton pajisja (8 bit, pa paritet, 1 bit ndalimi);
                             me rfc2217:// caktohet në server, me socket://
                             shpejtësia është cilësimi i vetë serverit dhe --baud nuk
                             e ndryshon
  --json                     një objekt JSON në daljen standarde (çelësat në anglisht):
                             command, port, frames, status, result, error, exitCode
  --trace                    ditari i komunikimit në daljen standarde të
                             gabimeve: çdo veprim, çdo kornizë drejt pajisjes dhe prej
                             saj me kohën, e deshifruar dhe në hex, dhe si përfundoi
                             (të fshehtat të fshehura; jehona e linjës shënohet)
  --work-dir DOSJA           dosja e seq.ini; standard dosja personale e fptool,
                             %1, e njëjta
                             që përdor fptool i nisur nga menyja, kështu që të dy ndajnë
                             një numërues; seq.ini që mungon krijohet me 32.
                             Dosja personale kontrollohet: nëse është lidhje ose e një tjetri, nuk
                             përdoret (kodi 3); kur të tjerët mund të shkruajnë në të,
                             merr të drejtat 700
  -h, --help                 kjo ndihmë
  --version                  versioni i programit

Kodet e daljes:
  0  gati, pajisja nuk njofton gabim (paralajmërimet, si pak letër,
     renditen)
  1  pajisja e refuzoi komandën ose njofton defekt (bit refuzimi ose defekti,
     ose numër gabimi në status), ose i refuzoi normat; export: pajisja
     nuk kishte të dhëna për asnjë ditë të kërkuar
  2  pajisja nuk u përgjigj ose përgjigjja e saj është e dëmtuar, ose porta u zhduk
     ose lidhja e rrjetit u ndërpre gjatë veprimit (ports --probe:
     asnjë portë nuk u përgjigj)
  3  porta nuk mund të hapet (e zënë, pa leje, mungon) ose lidhja e rrjetit
     nuk u vendos (serveri nuk u gjet, e refuzoi lidhjen, nuk u përgjigj
     brenda disa sekondave, nuk pranon RFC 2217), numëruesi seq.ini nuk mund
     të lexohet ose shkruhet, ose dosja personale nuk lejohet të përdoret: asgjë
     nuk arriti te pajisja dhe nuk u harxhua asnjë numër
  4  argumente të gabuara (edhe adresë rrjeti e gabuar) ose hyrje e refuzuar (edhe
     periudha e export me NGA pas DERI): asgjë nuk u dërgua
  128+N  export i ndalur nga sinjali N (130 për Ctrl-C)

Ditari i çdo veprimi (të njëjtat rreshta si --trace, pa të fshehtat) shtohet
në %2, një skedar
në ditë, vetëm juaji; ditët më të vjetra se 90 dhe teprica mbi 50 MB fshihen.

Mesazhet shkojnë në daljen standarde të gabimeve; rezultatet, ndihma dhe versioni
në daljen standarde. Gjuha është si në fptool, nga setup.ini në dosjen e --work-dir
(standard dosja personale): Language:English anglisht, Language:Shqip shqip,
përndryshe maqedonisht.
</translation>
    </message>
    <message>
        <source>Уредот го испечати контролниот X извештај.</source>
        <translation>Pajisja shtypi raportin kontrollues X.</translation>
    </message>
    <message>
        <source>Уредот го испечати извештајот по оператори.</source>
        <translation>Pajisja shtypi raportin sipas operatorëve.</translation>
    </message>
    <message>
        <source>Уредот го испечати дневниот Z извештај; фискалниот ден е затворен.</source>
        <translation>Pajisja shtypi raportin ditor Z; dita fiskale është mbyllur.</translation>
    </message>
    <message>
        <source>Уредот го започна рачниот трансфер.</source>
        <translation>Pajisja nisi transferimin manual.</translation>
    </message>
    <message>
        <source>Часовникот на уредот е поставен на %1.</source>
        <translation>Ora e pajisjes u caktua në %1.</translation>
    </message>
    <message>
        <source>Уредот го испечати целосниот извештај од фискалната меморија за %1.</source>
        <translation>Pajisja shtypi raportin e plotë të memories fiskale për %1.</translation>
    </message>
    <message>
        <source>Уредот го испечати краткиот извештај од фискалната меморија за %1.</source>
        <translation>Pajisja shtypi raportin e shkurtër të memories fiskale për %1.</translation>
    </message>
    <message>
        <source>Уредот ја испечати службената сума %1.</source>
        <translation>Pajisja shtypi shumën e shërbimit %1.</translation>
    </message>
    <message>
        <source>Уредот ја испечати сторно сметката.</source>
        <translation>Pajisja shtypi faturën storno.</translation>
    </message>
    <message>
        <source>Уредот ја испечати сметката.</source>
        <translation>Pajisja shtypi faturën.</translation>
    </message>
    <message>
        <source>Уредот ја затвори сметката.</source>
        <translation>Pajisja mbylli faturën.</translation>
    </message>
</context>
<context>
    <name>DeviceFailureText</name>
    <message>
        <source>отворање сметка</source>
        <translation>hapja e kuponit</translation>
    </message>
    <message>
        <source>ставка на сметка</source>
        <translation>rresht i kuponit</translation>
    </message>
    <message>
        <source>плаќање</source>
        <translation>pagesa</translation>
    </message>
    <message>
        <source>затворање сметка</source>
        <translation>mbyllja e kuponit</translation>
    </message>
    <message>
        <source>датум и час</source>
        <translation>data dhe ora</translation>
    </message>
    <message>
        <source>извештај</source>
        <translation>raporti</translation>
    </message>
    <message>
        <source>службени пари</source>
        <translation>para shërbimi</translation>
    </message>
    <message>
        <source>статус</source>
        <translation>statusi</translation>
    </message>
    <message>
        <source>извештај од ФМ</source>
        <translation>raporti i MF</translation>
    </message>
    <message>
        <source>запис на ДДВ стапки</source>
        <translation>shkrimi i normave të TVSH-së</translation>
    </message>
    <message>
        <source>читање на ДДВ стапки</source>
        <translation>leximi i normave të TVSH-së</translation>
    </message>
    <message>
        <source>извештај по оператори</source>
        <translation>raporti sipas operatorëve</translation>
    </message>
    <message>
        <source>податоци за табела</source>
        <translation>të dhëna për tabelën</translation>
    </message>
    <message>
        <source>рачен трансфер</source>
        <translation>transferimi manual</translation>
    </message>
    <message>
        <source>наредба</source>
        <translation>komanda</translation>
    </message>
    <message>
        <source>дневен Z извештај</source>
        <translation>raporti ditor Z</translation>
    </message>
    <message>
        <source>„%1“ (наредба %2)</source>
        <translation>„%1“ (komanda %2)</translation>
    </message>
    <message>
        <source>го затворил фискалниот ден и го отпечатил Z извештајот</source>
        <translation>ta ketë mbyllur ditën fiskale dhe shtypur raportin Z</translation>
    </message>
    <message>
        <source>го започнал рачниот трансфер</source>
        <translation>ta ketë nisur transferimin manual</translation>
    </message>
    <message>
        <source>ја внел службената сума</source>
        <translation>ta ketë regjistruar shumën e shërbimit</translation>
    </message>
    <message>
        <source>ги поставил датумот и часот</source>
        <translation>t&apos;i ketë caktuar datën dhe orën</translation>
    </message>
    <message>
        <source>ги запишал стапките на ДДВ</source>
        <translation>t&apos;i ketë shkruar normat e TVSH-së</translation>
    </message>
    <message>
        <source>ја отворил сметката</source>
        <translation>ta ketë hapur kuponin</translation>
    </message>
    <message>
        <source>ја внел ставката во сметката</source>
        <translation>ta ketë regjistruar rreshtin në kupon</translation>
    </message>
    <message>
        <source>го внел плаќањето</source>
        <translation>ta ketë regjistruar pagesën</translation>
    </message>
    <message>
        <source>ја затворил и отпечатил сметката</source>
        <translation>ta ketë mbyllur dhe shtypur kuponin</translation>
    </message>
    <message>
        <source>ја променил сметката</source>
        <translation>ta ketë ndryshuar kuponin</translation>
    </message>
    <message>
        <source>Уредот можеби ја извршил наредбата: можеби %1. Пред да ја повторите, погледнете го статусот на уредот и што отпечатил.</source>
        <translation>Pajisja mund ta ketë kryer komandën: mund %1. Para se ta përsëritni, shikoni statusin e pajisjes dhe çfarë shtypi.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>What could not be done, and the system&apos;s reason: &quot;Портата ttyS0 (/dev/ttyS0) не може да се отвори: нема дозвола.&quot;</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>What could not be done, as a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>(вообичаено е %1)</source>
        <translation>(zakonisht %1)</translation>
    </message>
    <message>
        <source>Линијата е на %1 бауди: проверете дали и уредот е поставен на %1 бауди%2 или изберете ја неговата брзина.</source>
        <translation>Linja është në %1 baud: kontrolloni nëse edhe pajisja është caktuar në %1 baud%2, ose zgjidhni shpejtësinë e saj.</translation>
    </message>
    <message>
        <source>Не е избран порт. Изберете порт со „Избери порт“.</source>
        <translation>Nuk është zgjedhur portë. Zgjidhni një portë me „Zgjidh portën“.</translation>
    </message>
    <message>
        <source>Немате дозвола да го отворите %1. Додадете го корисникот во групата „%2“ (sudo usermod -aG %2 $USER), па одјавете се и најавете се повторно.</source>
        <translation>Nuk keni leje ta hapni %1. Shtoni përdoruesin në grupin „%2“ (sudo usermod -aG %2 $USER), pastaj dilni dhe hyni përsëri.</translation>
    </message>
    <message>
        <source>Портата %1 ја користи друга програма. Затворете ја таа програма, па обидете се повторно.</source>
        <translation>Portën %1 e përdor një program tjetër. Mbyllni atë program, pastaj provoni përsëri.</translation>
    </message>
    <message>
        <source>Портата %1 (%2) не може да се отвори</source>
        <translation>Porta %1 (%2) nuk mund të hapet</translation>
    </message>
    <message>
        <source>Проверете го уредот и кабелот или изберете друга порта.</source>
        <translation>Kontrolloni pajisjen dhe kabllon ose zgjidhni një portë tjetër.</translation>
    </message>
    <message>
        <source>Ништо не е испратено до уредот.</source>
        <translation>Asgjë nuk u dërgua te pajisja.</translation>
    </message>
    <message>
        <source>Проверете ја датотеката и правата на папката.</source>
        <translation>Kontrolloni skedarin dhe të drejtat e dosjes.</translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 е отворен во друга програма. Затворете го таму, па обидете се повторно.</source>
        <translation>Numëruesi i kornizave %1 është i hapur në një program tjetër. Mbylleni atje, pastaj provoni përsëri.</translation>
    </message>
    <message>
        <source>Во бројачот на рамки %1 не стои број. Запишете број во неговиот прв ред (на пример 32).</source>
        <translation>Në numëruesin e kornizave %1 nuk ka numër. Shkruani një numër në rreshtin e tij të parë (për shembull 32).</translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 го нема. Создајте ја датотеката со бројот 32 во првиот ред и проверете дали во папката може да се запишува.</source>
        <translation>Numëruesi i kornizave %1 mungon. Krijoni skedarin me numrin 32 në rreshtin e parë dhe kontrolloni nëse në dosje mund të shkruhet.</translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 не е обична датотека. Ставете таму датотека со бројот 32 во првиот ред.</source>
        <translation>Numëruesi i kornizave %1 nuk është skedar i zakonshëm. Vendosni aty një skedar me numrin 32 në rreshtin e parë.</translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 не може да се отвори</source>
        <translation>Numëruesi i kornizave %1 nuk mund të hapet</translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 го држи заклучен друга програма и не го пушта. Почекајте таа да заврши, па обидете се повторно.</source>
        <translation>Numëruesin e kornizave %1 e mban të kyçur një program tjetër dhe nuk e lëshon. Prisni që ai të përfundojë, pastaj provoni përsëri.</translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 не може да се заклучи</source>
        <translation>Numëruesi i kornizave %1 nuk mund të kyçet</translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 не може да се прочита</source>
        <translation>Numëruesi i kornizave %1 nuk mund të lexohet</translation>
    </message>
    <message>
        <source>Бројачот на рамки не може да се запише: во папката %1 не може да се создаде датотека</source>
        <translation>Numëruesi i kornizave nuk mund të shkruhet: në dosjen %1 nuk mund të krijohet skedar</translation>
    </message>
    <message>
        <source>Проверете ги правата на папката и местото на дискот.</source>
        <translation>Kontrolloni të drejtat e dosjes dhe hapësirën në disk.</translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 не може да се запише</source>
        <translation>Numëruesi i kornizave %1 nuk mund të shkruhet</translation>
    </message>
    <message>
        <source>бајтот %1 (хекс.) стои таму каде што треба да почне одговорот</source>
        <translation>bajti %1 (heks.) qëndron aty ku duhet të fillojë përgjigjja</translation>
    </message>
    <message>
        <source>одговорот не почнува со бајтот 01</source>
        <translation>përgjigjja nuk fillon me bajtin 01</translation>
    </message>
    <message>
        <source>бајтот за должина %1 (хекс.) е премал за одговор</source>
        <translation>bajti i gjatësisë %1 (heks.) është shumë i vogël për një përgjigje</translation>
    </message>
    <message>
        <source>бајтот за должина е премал за одговор</source>
        <translation>bajti i gjatësisë është shumë i vogël për një përgjigje</translation>
    </message>
    <message>
        <source>по податоците нема раздвојувач 04 (бајт %1 од одговорот)</source>
        <translation>pas të dhënave nuk ka ndarës 04 (bajti %1 i përgjigjes)</translation>
    </message>
    <message>
        <source>по статусните бајти нема 05 (бајт %1 од одговорот)</source>
        <translation>pas bajteve të statusit nuk ka 05 (bajti %1 i përgjigjes)</translation>
    </message>
    <message>
        <source>нема завршен бајт 03 (бајт %1 од одговорот)</source>
        <translation>nuk ka bajt përfundimtar 03 (bajti %1 i përgjigjes)</translation>
    </message>
    <message>
        <source>контролниот збир не одговара</source>
        <translation>shuma e kontrollit nuk përputhet</translation>
    </message>
    <message>
        <source>одговорот прекина по %1 бајти</source>
        <translation>përgjigjja u ndërpre pas %1 bajtesh</translation>
    </message>
    <message>
        <source>Нема таква порта %1. Приклучете го уредот или изберете друга порта.</source>
        <translation>Nuk ka portë të tillë %1. Lidhni pajisjen ose zgjidhni një portë tjetër.</translation>
    </message>
    <message>
        <source>Нема таква порта %1 (%2). Приклучете го уредот или изберете друга порта; виртуелна порта постои само додека работи програмата што ја објавува.</source>
        <translation>Nuk ka portë të tillë %1 (%2). Lidhni pajisjen ose zgjidhni një portë tjetër; një portë virtuale ekziston vetëm sa punon programi që e publikon.</translation>
    </message>
    <message>
        <source>Портата %1 повеќе ја нема: уредот е откачен или исклучен за време на %2.</source>
        <translation>Porta %1 nuk është më: pajisja u shkëput ose u fik gjatë %2.</translation>
    </message>
    <message>
        <source>Проверете го кабелот и дали уредот е вклучен.</source>
        <translation>Kontrolloni kabllon dhe nëse pajisja është e ndezur.</translation>
    </message>
    <message>
        <source>Линиите DTR и RTS на портата %1 не можат да се подигнат</source>
        <translation>Linjat DTR dhe RTS të portës %1 nuk mund të ngrihen</translation>
    </message>
    <message>
        <source>Проверете дали тоа е вистинската сериска порта и адаптерот.</source>
        <translation>Kontrolloni nëse është porta serike e duhur, dhe adaptorin.</translation>
    </message>
    <message>
        <source>Наредбата %1 не може да се испрати на портата %2</source>
        <translation>Komanda %1 nuk mund të dërgohet në portën %2</translation>
    </message>
    <message>
        <source>Проверете го кабелот.</source>
        <translation>Kontrolloni kabllon.</translation>
    </message>
    <message>
        <source>Портата %1 откажа додека се чекаше одговорот на %2</source>
        <translation>Porta %1 dështoi ndërsa pritej përgjigjja për %2</translation>
    </message>
    <message>
        <source>Проверете го кабелот и уредот.</source>
        <translation>Kontrolloni kabllon dhe pajisjen.</translation>
    </message>
    <message>
        <source>Уредот на портата %1 не одговори на %2 за %3 милисекунди: стигна само ехото на линијата (испратената рамка, вратена назад).</source>
        <translation>Pajisja në portën %1 nuk iu përgjigj %2 brenda %3 milisekondash: arriti vetëm jehona e linjës (korniza e dërguar, e kthyer mbrapsht).</translation>
    </message>
    <message>
        <source>Проверете дали уредот е вклучен и поврзан зад адаптерот.</source>
        <translation>Kontrolloni nëse pajisja është e ndezur dhe e lidhur pas adaptorit.</translation>
    </message>
    <message>
        <source>Уредот на портата %1 работеше на %2 подолго од %3 секунди без да одговори.</source>
        <translation>Pajisja në portën %1 punoi me %2 më shumë se %3 sekonda pa u përgjigjur.</translation>
    </message>
    <message>
        <source>Проверете го уредот (хартија, грешка на печатачот).</source>
        <translation>Kontrolloni pajisjen (letra, gabim i printerit).</translation>
    </message>
    <message>
        <source>Уредот на портата %1 не одговори на %2 за %3 милисекунди.</source>
        <translation>Pajisja në portën %1 nuk iu përgjigj %2 brenda %3 milisekondash.</translation>
    </message>
    <message>
        <source>Проверете дали уредот е вклучен и поврзан на оваа порта.</source>
        <translation>Kontrolloni nëse pajisja është e ndezur dhe e lidhur në këtë portë.</translation>
    </message>
    <message>
        <source>Одговорот на уредот на портата %1 на %2 е оштетен и не е искористен (%3).</source>
        <translation>Përgjigjja e pajisjes në portën %1 për %2 është e dëmtuar dhe nuk u përdor (%3).</translation>
    </message>
    <message>
        <source>Обидете се повторно; ако се повторува, проверете го кабелот.</source>
        <translation>Provoni përsëri; nëse përsëritet, kontrolloni kabllon.</translation>
    </message>
    <message>
        <source>Ако се повторува, проверете го кабелот.</source>
        <translation>Nëse përsëritet, kontrolloni kabllon.</translation>
    </message>
    <message>
        <source>Уредот на портата %1 ја одби %2 како оштетена, и двата пати кога беше повторена. Проверете го кабелот.</source>
        <translation>Pajisja në portën %1 e refuzoi %2 si të dëmtuar, edhe të dy herët kur u përsërit. Kontrolloni kabllon.</translation>
    </message>
    <message>
        <source>Уредот на портата %1 ја зеде %2 за повторување на претходната наредба и не ја изврши (бројачот во seq.ini е вратен наназад). Обидете се повторно: следната операција добива нов број.</source>
        <translation>Pajisja në portën %1 e mori %2 si përsëritje të komandës së mëparshme dhe nuk e kreu (numëruesi në seq.ini është kthyer mbrapa). Provoni përsëri: veprimi i ardhshëm merr numër të ri.</translation>
    </message>
    <message>
        <source>во seq.ini не стои број</source>
        <translation>në seq.ini nuk ka numër</translation>
    </message>
    <message>
        <source>seq.ini не може да се користи</source>
        <translation>seq.ini nuk mund të përdoret</translation>
    </message>
    <message>
        <source>не е избрана порта</source>
        <translation>nuk është zgjedhur portë</translation>
    </message>
    <message>
        <source>нема дозвола за портата</source>
        <translation>nuk ka leje për portën</translation>
    </message>
    <message>
        <source>портата ја користи друга програма</source>
        <translation>portën e përdor një program tjetër</translation>
    </message>
    <message>
        <source>портата не може да се отвори</source>
        <translation>porta nuk mund të hapet</translation>
    </message>
    <message>
        <source>нема таква порта</source>
        <translation>nuk ka portë të tillë</translation>
    </message>
    <message>
        <source>портата повеќе ја нема</source>
        <translation>porta nuk është më</translation>
    </message>
    <message>
        <source>линиите на портата не можат да се подигнат</source>
        <translation>linjat e portës nuk mund të ngrihen</translation>
    </message>
    <message>
        <source>наредбата не може да се испрати</source>
        <translation>komanda nuk mund të dërgohet</translation>
    </message>
    <message>
        <source>портата откажа</source>
        <translation>porta dështoi</translation>
    </message>
    <message>
        <source>уредот работеше предолго без одговор</source>
        <translation>pajisja punoi shumë gjatë pa përgjigje</translation>
    </message>
    <message>
        <source>нема одговор, само ехо</source>
        <translation>nuk ka përgjigje, vetëm jehonë</translation>
    </message>
    <message>
        <source>нема одговор</source>
        <translation>nuk ka përgjigje</translation>
    </message>
    <message>
        <source>оштетен одговор</source>
        <translation>përgjigje e dëmtuar</translation>
    </message>
    <message>
        <source>уредот ја одби рамката како оштетена</source>
        <translation>pajisja e refuzoi kornizën si të dëmtuar</translation>
    </message>
    <message>
        <source>земена за повторување, не е извршена</source>
        <translation>u mor si përsëritje, nuk u krye</translation>
    </message>
    <message>
        <source>%1; уредот можеби ја извршил наредбата</source>
        <extracomment>A short reason, and that a frame which changes the device may have been carried out all the same.</extracomment>
        <translation>%1; pajisja mund ta ketë kryer komandën</translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 е симболичка врска што не се следи: туѓа е, или е во папка во која можат да пишуваат и други корисници. Избришете ја врската или работете во своја папка во која пишувате само вие (fptool --user-folder, fptool-cli --work-dir).</source>
        <translation>Numëruesi i kornizave %1 është lidhje simbolike që nuk ndiqet: është e një tjetri, ose është në një dosje ku mund të shkruajnë edhe përdorues të tjerë. Fshini lidhjen ose punoni në një dosje tuajën ku shkruani vetëm ju (fptool --user-folder, fptool-cli --work-dir).</translation>
    </message>
</context>
<context>
    <name>DeviceReportWords</name>
    <message>
        <source>да</source>
        <translation>po</translation>
    </message>
    <message>
        <source>не</source>
        <translation>jo</translation>
    </message>
    <message>
        <source>(не се најде)</source>
        <translation>(nuk u gjet)</translation>
    </message>
    <message>
        <source>%1 (бајт %2, бит %3) [%4]</source>
        <translation>%1 (bajti %2, biti %3) [%4]</translation>
    </message>
    <message>
        <source>Уредот сега</source>
        <translation>Pajisja tani</translation>
    </message>
    <message>
        <source>Не може да се достигне</source>
        <translation>Nuk mund të arrihet</translation>
    </message>
    <message>
        <source>Проверете: дали уредот е вклучен, кабелот до него, портот и брзината (со „Барај уред“ во изборот на порт или fptool-cli ports --probe).</source>
        <translation>Kontrolloni: a është e ndezur pajisja, kabllon e saj, portën dhe shpejtësinë (me “Kërko pajisjen” te zgjedhja e portës ose fptool-cli ports --probe).</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Statusi</translation>
    </message>
    <message>
        <source>Одбивања и грешки</source>
        <translation>Refuzime dhe defekte</translation>
    </message>
    <message>
        <source>нема</source>
        <translation>asnjë</translation>
    </message>
    <message>
        <source>Предупредувања</source>
        <translation>Paralajmërime</translation>
    </message>
    <message>
        <source>Отворена фискална сметка</source>
        <translation>Faturë fiskale e hapur</translation>
    </message>
    <message>
        <source>Отворена нефискална сметка</source>
        <translation>Faturë jofiskale e hapur</translation>
    </message>
    <message>
        <source>Фискализиран (пуштен во експлоатација)</source>
        <translation>E fiskalizuar (në shfrytëzim)</translation>
    </message>
    <message>
        <source>Зададени даночни стапки</source>
        <translation>Normat tatimore të caktuara</translation>
    </message>
    <message>
        <source>ДДВ стапки</source>
        <translation>Normat e TVSH-së</translation>
    </message>
    <message>
        <source>не се прочитани: %1</source>
        <translation>nuk u lexuan: %1</translation>
    </message>
    <message>
        <source>seq.ini го нема (главниот прозорец го прави)</source>
        <translation>seq.ini mungon (e bën dritarja kryesore)</translation>
    </message>
    <message>
        <source>seq.ini не може да се прочита или не носи број</source>
        <translation>seq.ini nuk lexohet ose nuk mban numër</translation>
    </message>
    <message>
        <source>Извештајот за уредот е зачуван во „%1“.</source>
        <translation>Raporti për pajisjen u ruajt në “%1”.</translation>
    </message>
    <message>
        <source>Извештајот не може да се зачува во „%1“: %2. Изберете друга папка или друго име.</source>
        <translation>Raporti nuk mund të ruhet në “%1”: %2. Zgjidhni dosje tjetër ose emër tjetër.</translation>
    </message>
    <message>
        <source>Извештај за уредот [deviceReport]</source>
        <translation>Raport për pajisjen [deviceReport]</translation>
    </message>
    <message>
        <source>Направен</source>
        <translation>Bërë</translation>
    </message>
    <message>
        <source>Програмата</source>
        <translation>Programi</translation>
    </message>
    <message>
        <source>Верзија</source>
        <translation>Versioni</translation>
    </message>
    <message>
        <source>Изградена</source>
        <translation>Ndërtuar</translation>
    </message>
    <message>
        <source>Систем</source>
        <translation>Sistemi</translation>
    </message>
    <message>
        <source>Qt</source>
        <translation>Qt</translation>
    </message>
    <message>
        <source>Јазик</source>
        <translation>Gjuha</translation>
    </message>
    <message>
        <source>Каде работи</source>
        <translation>Ku punon</translation>
    </message>
    <message>
        <source>Работна папка</source>
        <translation>Dosja e punës</translation>
    </message>
    <message>
        <source>Папка на корисникот</source>
        <translation>Dosja e përdoruesit</translation>
    </message>
    <message>
        <source>Најава (setup.ini L:)</source>
        <translation>Hyrja (setup.ini L:)</translation>
    </message>
    <message>
        <source>вклучена</source>
        <translation>e ndezur</translation>
    </message>
    <message>
        <source>исклучена</source>
        <translation>e fikur</translation>
    </message>
    <message>
        <source>Јазик (setup.ini Language:)</source>
        <translation>Gjuha (setup.ini Language:)</translation>
    </message>
    <message>
        <source>Поставки на инсталацијата</source>
        <translation>Cilësimet e instalimit</translation>
    </message>
    <message>
        <source>Поставките не може да се користат</source>
        <translation>Cilësimet nuk mund të përdoren</translation>
    </message>
    <message>
        <source>Најкусо време за одговор</source>
        <translation>Koha më e shkurtër e përgjigjes</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Лозинка за најава</source>
        <translation>Fjalëkalimi i hyrjes</translation>
    </message>
    <message>
        <source>поставена</source>
        <translation>e caktuar</translation>
    </message>
    <message>
        <source>не е поставена</source>
        <translation>nuk është caktuar</translation>
    </message>
    <message>
        <source>Лозинка на операторот</source>
        <translation>Fjalëkalimi i operatorit</translation>
    </message>
    <message>
        <source>не е поставена (се зема основната)</source>
        <translation>nuk është caktuar (merret ai bazë)</translation>
    </message>
    <message>
        <source>Код за трансфер</source>
        <translation>Kodi i transferimit</translation>
    </message>
    <message>
        <source>поставен</source>
        <translation>i caktuar</translation>
    </message>
    <message>
        <source>не е поставен (се зема основниот)</source>
        <translation>nuk është caktuar (merret ai bazë)</translation>
    </message>
    <message>
        <source>Дневник</source>
        <translation>Ditari</translation>
    </message>
    <message>
        <source>Линијата</source>
        <translation>Linja</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>(не е избран)</source>
        <translation>(nuk është zgjedhur)</translation>
    </message>
    <message>
        <source>Брзина</source>
        <translation>Shpejtësia</translation>
    </message>
    <message>
        <source>Бројач</source>
        <translation>Numëruesi</translation>
    </message>
    <message>
        <source>Следен број</source>
        <translation>Numri i radhës</translation>
    </message>
    <message numerus="yes">
        <source>Дневник: последните %n реда</source>
        <translation>
            <numerusform>Ditari: rreshti i fundit %n</numerusform>
            <numerusform>Ditari: %n rreshtat e fundit</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportText</name>
    <message>
        <source>„%1“ (%3) е по „%2“ (%4). Поставете „%1“ на %4 или порано, или „%2“ на %3 или подоцна.</source>
        <translation>„%1“ (%3) është pas „%2“ (%4). Caktoni „%1“ në %4 ose më herët, ose „%2“ në %3 ose më vonë.</translation>
    </message>
    <message>
        <source>Се читаат податоците за периодот %1</source>
        <translation>Po lexohen të dhënat për periudhën %1</translation>
    </message>
    <message>
        <source>Се читаат податоците за %1 (%2 од %3)</source>
        <translation>Po lexohen të dhënat për %1 (%2 nga %3)</translation>
    </message>
    <message>
        <source>Извозот е откажан пред да се прочита периодот.</source>
        <translation>Eksporti u anulua para se të lexohej periudha.</translation>
    </message>
    <message numerus="yes">
        <source>Извозот е откажан по %1 од %n дена.</source>
        <extracomment>%1 days read of the period&apos;s %n.</extracomment>
        <translation>
            <numerusform>Eksporti u anulua pas %1 nga %n ditë.</numerusform>
            <numerusform>Eksporti u anulua pas %1 nga %n ditë.</numerusform>
        </translation>
    </message>
    <message>
        <source>и уште %1</source>
        <translation>dhe %1 të tjera</translation>
    </message>
    <message>
        <source>Не се прочитани никакви податоци, па работна книга не е зачувана.</source>
        <translation>Nuk u lexuan të dhëna, prandaj libri i punës nuk u ruajt.</translation>
    </message>
    <message>
        <source>периодот %1</source>
        <extracomment>The period a request read as a whole: &quot;периодот 01.02.2016 – 03.02.2016&quot;.</extracomment>
        <translation>periudhën %1</translation>
    </message>
    <message>
        <source>Работната книга ги содржи деновите %1.</source>
        <translation>Libri i punës përmban ditët %1.</translation>
    </message>
    <message>
        <source>Не се прочитани никакви податоци, па работна книга не е зачувана: уредот нема податоци за %1.</source>
        <translation>Nuk u lexuan të dhëna, prandaj libri i punës nuk u ruajt: pajisja nuk ka të dhëna për %1.</translation>
    </message>
    <message>
        <source>Периодот %1 не беше прочитан.</source>
        <translation>Periudha %1 nuk u lexua.</translation>
    </message>
    <message numerus="yes">
        <source>%1 од %n дена не беа прочитани: %2.</source>
        <extracomment>%1 days of the period&apos;s %n were not read; %2 names them.</extracomment>
        <translation>
            <numerusform>%1 nga %n ditë nuk u lexua: %2.</numerusform>
            <numerusform>%1 nga %n ditë nuk u lexuan: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Извозот запре, бидејќи уредот не може да се достигне; другите денови не беа побарани.</source>
        <translation>Eksporti u ndal, sepse pajisja nuk mund të arrihet; ditët e tjera nuk u kërkuan.</translation>
    </message>
    <message>
        <source>Прва грешка (%1): %2</source>
        <extracomment>The first failed day (or the period), and what went wrong with it.</extracomment>
        <translation>Gabimi i parë (%1): %2</translation>
    </message>
    <message>
        <source>Одговорот за %1 носи „%2“ наместо број; извозот запре таму.</source>
        <translation>Përgjigjja për %1 sjell „%2“ në vend të një numri; eksporti u ndal aty.</translation>
    </message>
    <message>
        <source>Запишан е %1 ред, за периодот %2.</source>
        <translation>U shkrua %1 rresht, për periudhën %2.</translation>
    </message>
    <message numerus="yes">
        <source>Запишани редови: %1 од %n дена.</source>
        <extracomment>%1 rows written for the %n days asked.</extracomment>
        <translation>
            <numerusform>Rreshta të shkruar: %1 nga %n ditë.</numerusform>
            <numerusform>Rreshta të shkruar: %1 nga %n ditë.</numerusform>
        </translation>
    </message>
    <message>
        <source>Без податоци: %1.</source>
        <translation>Pa të dhëna: %1.</translation>
    </message>
    <message>
        <source>Работната книга е зачувана во „%1“, но нема програма што може да ја отвори. Отворете ја со програма за табели (на пример LibreOffice Calc).</source>
        <translation>Libri i punës u ruajt në „%1“, por nuk ka program që mund ta hapë. Hapeni me një program tabelash (për shembull LibreOffice Calc).</translation>
    </message>
    <message>
        <source>Фискални податоци</source>
        <translation>Të dhëna fiskale</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>Извоз во табела</source>
        <translation>Eksport në tabelë</translation>
    </message>
    <message>
        <source>Од датум</source>
        <translation>Nga data</translation>
    </message>
    <message>
        <source>До датум</source>
        <translation>Deri më</translation>
    </message>
</context>
<context>
    <name>InputText</name>
    <message>
        <source>Знакот „%1“ (U+%2) во „%3“ не може да се испрати до уредот. Отстранете го или заменете го.</source>
        <translation>Shenja „%1“ (U+%2) në „%3“ nuk mund të dërgohet te pajisja. Hiqeni ose zëvendësojeni.</translation>
    </message>
    <message>
        <source>Контролниот знак U+%1 во „%2“ не може да се испрати до уредот. Избришете го.</source>
        <translation>Shenja e kontrollit U+%1 në „%2“ nuk mund të dërgohet te pajisja. Fshijeni.</translation>
    </message>
    <message>
        <source>Во „%1“ стои запирка, а децималниот знак е точка. Напишете го бројот со точка, на пример 18.50.</source>
        <translation>Në „%1“ ka presje, kurse shenja dhjetore është pika. Shkruajeni numrin me pikë, për shembull 18.50.</translation>
    </message>
    <message>
        <source>„%1“ не е број што уредот го чита во „%2“. Напишете го со цифри и најмногу една децимална точка, со знак + или - напред ако треба, на пример 10.50 или -10.50. Ништо не е испратено.</source>
        <translation>„%1“ nuk është numër që pajisja e lexon në „%2“. Shkruajeni me shifra dhe më së shumti një pikë dhjetore, me shenjën + ose - përpara nëse duhet, për shembull 10.50 ose -10.50. Asgjë nuk u dërgua.</translation>
    </message>
    <message>
        <source>„%1“ не е број што уредот го чита во „%2“. Напишете го само со цифри и најмногу една децимална точка, на пример 55.50 или 2. Ништо не е испратено.</source>
        <translation>„%1“ nuk është numër që pajisja e lexon në „%2“. Shkruajeni vetëm me shifra dhe më së shumti një pikë dhjetore, për shembull 55.50 ose 2. Asgjë nuk u dërgua.</translation>
    </message>
    <message>
        <source>Во „%1“ почетниот датум е по крајниот. Поставете го почетниот датум на крајниот или порано. Ништо не е испратено.</source>
        <translation>Në „%1“ data e fillimit është pas datës së mbarimit. Caktoni datën e fillimit në datën e mbarimit ose më herët. Asgjë nuk u dërgua.</translation>
    </message>
    <message>
        <source>„%1“ нема ниту една ставка: внесете име на артикал или услуга барем во еден ред.</source>
        <translation>„%1“ nuk ka asnjë rresht: shkruani emrin e një artikulli ose shërbimi të paktën në një rresht.</translation>
    </message>
    <message>
        <source>„%1“ дава %2 бајти за уредот, а едно барање прима најмногу %3. Скратете го текстот.</source>
        <translation>„%1“ jep %2 bajte për pajisjen, kurse një kërkesë merr më së shumti %3. Shkurtoni tekstin.</translation>
    </message>
</context>
<context>
    <name>InstallationSettings</name>
    <message>
        <source>Датотеката со поставки %1 можеа да ја читаат и други корисници: нејзините права се поставени на 600 (само за вас).</source>
        <translation>Skedarin e cilësimeve %1 mund ta lexonin edhe përdorues të tjerë: të drejtat e tij u caktuan në 600 (vetëm për ju).</translation>
    </message>
    <message>
        <source>Поставките не се запишани во %1: %2. Старите поставки остануваат какви што беа. Ослободете место на дискот или поправете ги правата на папката, па обидете се повторно.</source>
        <translation>Cilësimet nuk u shkruan në %1: %2. Cilësimet e vjetra mbeten siç ishin. Lironi hapësirë në disk ose ndreqni të drejtat e dosjes, pastaj provoni përsëri.</translation>
    </message>
    <message>
        <source>Датотеката со поставки %1 можат да ја читаат и други корисници, а нејзините права не можат да се постават на 600. Поправете ја со „%3“. %2</source>
        <translation>Skedarin e cilësimeve %1 mund ta lexojnë edhe përdorues të tjerë, dhe të drejtat e tij nuk mund të caktohen në 600. Ndreqeni me „%3“. %2</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Дневник на комуникацијата</source>
        <translation>Ditari i komunikimit</translation>
    </message>
    <message>
        <source>Зачувај…</source>
        <translation>Ruaj…</translation>
    </message>
    <message>
        <source>Зачувај го дневникот како текстуална датотека (само за вас)</source>
        <translation>Ruaje ditarin si skedar teksti (vetëm për ju)</translation>
    </message>
    <message>
        <source>Затвори</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>Зачувај го дневникот</source>
        <translation>Ruaje ditarin</translation>
    </message>
    <message>
        <source>Извештај за уредот</source>
        <translation>Raport për pajisjen</translation>
    </message>
    <message>
        <source>Прашај го уредот за статус и стапки и покажи извештај за зачувување или праќање</source>
        <translation>Pyet pajisjen për statusin dhe normat dhe trego një raport për ta ruajtur ose dërguar</translation>
    </message>
</context>
<context>
    <name>LineText</name>
    <message>
        <source>грешка %1</source>
        <extracomment>The device&apos;s error number and its message: &quot;грешка 66 - Грешна фискална лозинка!&quot;</extracomment>
        <translation>gabimi %1</translation>
    </message>
    <message numerus="yes">
        <source>%n реда</source>
        <extracomment>The rows an export wrote into the workbook.</extracomment>
        <translation>
            <numerusform>%n rresht</numerusform>
            <numerusform>%n rreshta</numerusform>
        </translation>
    </message>
    <message>
        <source>А</source>
        <extracomment>The VAT groups&apos; letters, as the device and its printouts name them.</extracomment>
        <translatorcomment>The VAT groups&apos; letters: the Cyrillic А, Б, В, Г of the device are the Latin A, B, C, D on receipts printed in Albanian.</translatorcomment>
        <translation>A</translation>
    </message>
    <message>
        <source>Б</source>
        <translation>B</translation>
    </message>
    <message>
        <source>В</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Г</source>
        <translation>D</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A VAT group and its rate: &quot;А 18.00&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>SEQ %1 CMD %2 „%3“ статус %4</source>
        <translation>SEQ %1 CMD %2 „%3“ statusi %4</translation>
    </message>
    <message>
        <source>извршено</source>
        <translation>u krye</translation>
    </message>
    <message>
        <source>одбиено – уредот не ги прифати стапките</source>
        <translation>u refuzua – pajisja nuk i pranoi normat</translation>
    </message>
    <message>
        <source>стапките се прифатени</source>
        <translation>normat u pranuan</translation>
    </message>
    <message>
        <source>уредот не кажа дали ги прифати стапките</source>
        <translation>pajisja nuk tha nëse i pranoi normat</translation>
    </message>
    <message>
        <source>одбиено – %1</source>
        <extracomment>The operation was refused by the device, and why (the captions of the refusing bits).</extracomment>
        <translation>u refuzua – %1</translation>
    </message>
    <message>
        <source>неуспешно – %1</source>
        <extracomment>The operation failed, and a short reason (&quot;нема одговор&quot;).</extracomment>
        <translation>dështoi – %1</translation>
    </message>
    <message>
        <source>ништо не е испратено – внесот е одбиен</source>
        <translation>asgjë nuk u dërgua – hyrja u refuzua</translation>
    </message>
    <message>
        <source>откажано</source>
        <translation>u anulua</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>How an operation ended, and what its replies carried: &quot;✓ Дневен Z: извршено – Малку хартија (клиентска)&quot;.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1: се чека уредот…</source>
        <extracomment>The outcome line while an operation waits: &quot;Контролен X: се чека уредот…&quot;.</extracomment>
        <translation>%1: po pritet pajisja…</translation>
    </message>
    <message>
        <source>%1: уредот печати…</source>
        <translation>%1: pajisja po shtyp…</translation>
    </message>
    <message>
        <source>повторно: </source>
        <translation>përsëri: </translation>
    </message>
    <message>
        <source>&lt;- ехо на рамката од линијата, прескокнато</source>
        <translation>&lt;- jehona e kornizës nga linja, u anashkalua</translation>
    </message>
    <message>
        <source>&lt;- NAK: уредот ја одби рамката како оштетена</source>
        <translation>&lt;- NAK: pajisja e refuzoi kornizën si të dëmtuar</translation>
    </message>
    <message>
        <source>(по одговорот, не е прочитан)</source>
        <translation>(pas përgjigjes, nuk u lexua)</translation>
    </message>
    <message>
        <source>&lt;- задоцнет одговор, прескокнат: </source>
        <translation>&lt;- përgjigje e vonuar, u anashkalua: </translation>
    </message>
    <message>
        <source>&lt;- одговор на друга наредба: </source>
        <translation>&lt;- përgjigje për një komandë tjetër: </translation>
    </message>
    <message>
        <source>&lt;- оштетено (%1): %2</source>
        <translation>&lt;- e dëmtuar (%1): %2</translation>
    </message>
    <message>
        <source>&lt;- неполн одговор: %1</source>
        <translation>&lt;- përgjigje e paplotë: %1</translation>
    </message>
    <message>
        <source>(без порт)</source>
        <translation>(pa portë)</translation>
    </message>
    <message numerus="yes">
        <source>Дневникот ги чува последните %1 реда: испуштени се најстарите %n операции.</source>
        <translation>
            <numerusform>Ditari ruan %1 rreshtat e fundit: u hoq veprimi më i vjetër.</numerusform>
            <numerusform>Ditari ruan %1 rreshtat e fundit: u hoqën %n veprimet më të vjetra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Дневникот ги чува последните %1 реда: испуштени се најстарите %n операции и %2 реда од почетокот на најдолгата.</source>
        <translation>
            <numerusform>Ditari ruan %1 rreshtat e fundit: u hoq veprimi më i vjetër dhe %2 rreshta nga fillimi i më të gjatit.</numerusform>
            <numerusform>Ditari ruan %1 rreshtat e fundit: u hoqën %n veprimet më të vjetra dhe %2 rreshta nga fillimi i më të gjatit.</numerusform>
        </translation>
    </message>
    <message>
        <source>Дневникот „%1“ (--journal) е симболична врска, а дневникот не се пишува преку врска. Наведете ја самата датотека или име на нова датотека.</source>
        <translation>Ditari „%1“ (--journal) është lidhje simbolike, dhe ditari nuk shkruhet përmes lidhjeje. Jepni vetë skedarin ose emrin e një skedari të ri.</translation>
    </message>
    <message>
        <source>„%1“ (--journal) не е обична датотека. Наведете обична датотека или име на нова датотека.</source>
        <translation>„%1“ (--journal) nuk është skedar i zakonshëm. Jepni një skedar të zakonshëm ose emrin e një skedari të ri.</translation>
    </message>
    <message>
        <source>Датотеката „%1“ (--journal) е на друг корисник. Наведете своја датотека или име на нова датотека.</source>
        <translation>Skedari „%1“ (--journal) i përket një përdoruesi tjetër. Jepni një skedar tuajin ose emrin e një skedari të ri.</translation>
    </message>
    <message>
        <source>Дневникот „%1“ (--journal) не може да се отвори: %2. Проверете дали папката постои и дали може да се пишува во неа.</source>
        <translation>Ditari „%1“ (--journal) nuk mund të hapet: %2. Kontrolloni nëse dosja ekziston dhe nëse mund të shkruhet në të.</translation>
    </message>
    <message>
        <source>Во дневникот „%1“ не може да се запишува (%2); fptool продолжува без него. Ослободете простор или пуштете го fptool со друг --journal.</source>
        <translation>Në ditarin „%1“ nuk mund të shkruhet (%2); fptool vazhdon pa të. Lironi hapësirë ose nisni fptool me një --journal tjetër.</translation>
    </message>
    <message>
        <source>По --journal треба име на датотека, на пример: fptool --journal ~/fptool-dnevnik.txt</source>
        <translation>Pas --journal duhet emri i një skedari, për shembull: fptool --journal ~/fptool-ditari.txt</translation>
    </message>
    <message>
        <source>Дневникот не може да се зачува во „%1“: %2. Изберете друга папка или друго име.</source>
        <translation>Ditari nuk mund të ruhet në „%1“: %2. Zgjidhni një dosje tjetër ose një emër tjetër.</translation>
    </message>
    <message>
        <source>Зачувано во „%1“.</source>
        <translation>U ruajt në „%1“.</translation>
    </message>
    <message numerus="yes">
        <source>Дневникот ги чува последните %1 реда: %n реда од почетокот на најдолгата.</source>
        <translation>
            <numerusform>Ditari ruan %1 rreshtat e fundit: u hoq %n rresht nga fillimi i veprimit më të gjatë.</numerusform>
            <numerusform>Ditari ruan %1 rreshtat e fundit: u hoqën %n rreshta nga fillimi i veprimit më të gjatë.</numerusform>
        </translation>
    </message>
    <message>
        <source>сторно сметка</source>
        <translation>kupon storno</translation>
    </message>
    <message>
        <source>уредот врати %1</source>
        <extracomment>The data the device sent back in its replies: &quot;уредот врати „D11550“, „1,1“&quot;.</extracomment>
        <translation>pajisja ktheu %1</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>An operation and how it ended, after its sign: &quot;✓ Контролен X: извршено&quot;.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>испратено %1</source>
        <extracomment>The date and time the device&apos;s clock was set to: &quot;испратено 4 јануари 2027 14:02:00&quot;.</extracomment>
        <translation>dërguar %1</translation>
    </message>
    <message>
        <source>⊘ %1: не е испратено</source>
        <extracomment>A question answered &quot;Не&quot;: nothing went to the device.</extracomment>
        <translation>⊘ %1: nuk u dërgua</translation>
    </message>
    <message>
        <source>не се најде домашната папка (поставете HOME или XDG_STATE_HOME)</source>
        <translation>nuk u gjet dosja shtëpiake (caktoni HOME ose XDG_STATE_HOME)</translation>
    </message>
    <message>
        <source>на тоа место стои симболична врска</source>
        <translation>aty qëndron një lidhje simbolike</translation>
    </message>
    <message>
        <source>тоа не е обична датотека</source>
        <translation>nuk është skedar i zakonshëm</translation>
    </message>
    <message>
        <source>датотеката е на друг корисник</source>
        <translation>skedari është i një përdoruesi tjetër</translation>
    </message>
    <message>
        <source>Дневникот не се запишува во „%1“: %2. Операциите работат и без него.</source>
        <translation>Ditari nuk shkruhet në “%1”: %2. Veprimet punojnë edhe pa të.</translation>
    </message>
    <message>
        <source>неуспешно – уредот не врати ниту еден ред податоци</source>
        <translation>dështoi – pajisja nuk ktheu asnjë rresht të dhënash</translation>
    </message>
    <message>
        <source>неуспешно – одговорот носи „%1“ наместо број</source>
        <translation>dështoi – përgjigjja mban „%1“ në vend të një numri</translation>
    </message>
    <message>
        <source>неуспешно – работната книга не е зачувана</source>
        <extracomment>The export read its figures, but the workbook could not be saved.</extracomment>
        <translation>dështoi – libri i punës nuk u ruajt</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Логирање</source>
        <translation>Hyrja</translation>
    </message>
    <message>
        <source>Лозинка</source>
        <translation>Fjalëkalimi</translation>
    </message>
    <message>
        <source>Влез</source>
        <translation>Hyr</translation>
    </message>
    <message>
        <source>Излез</source>
        <translation>Dalje</translation>
    </message>
    <message>
        <source>Погрешна лозинка!</source>
        <translation>Fjalëkalim i gabuar!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Датумот што ќе се постави на уредот</source>
        <translation>Data që do të caktohet në pajisje</translation>
    </message>
    <message>
        <source>Часот што ќе се постави на уредот</source>
        <translation>Ora që do të caktohet në pajisje</translation>
    </message>
    <message>
        <source>Краток извештај од фискалната меморија (без ознака: целосен). За извозот во табела: со ознака секое барање го опфаќа целиот период, без ознака по еден ден.</source>
        <translation>Raport i shkurtër i memories fiskale (pa shenjë: i plotë). Për eksportin në tabelë: me shenjë çdo kërkesë përfshin tërë periudhën, pa shenjë nga një ditë.</translation>
    </message>
    <message>
        <source>Износ на службените пари: позитивен за внес, негативен за извод (на пример -50.00)</source>
        <translatorcomment>службени пари: the cash put into or taken out of the drawer outside a sale (cash in / cash out); para shërbimi, as the device&apos;s reports name it.</translatorcomment>
        <translation>Shuma e parave të shërbimit: pozitive për futje, negative për nxjerrje (për shembull -50.00)</translation>
    </message>
    <message>
        <source>Буквата на даночната група на кирилица (А, Б, В, Г) наместо на латиница (A, B, C, D)</source>
        <translation>Shkronja e grupit tatimor në cirilik (А, Б, В, Г) në vend të latinishtes (A, B, C, D)</translation>
    </message>
    <message>
        <source>Дневник на комуникацијата: секоја рамка кон уредот и од него, и како заврши секоја операција. Се отвора и додека трае операција.</source>
        <translation>Ditari i komunikimit: çdo kornizë drejt pajisjes dhe prej saj, dhe si përfundoi çdo veprim. Hapet edhe gjatë një veprimi.</translation>
    </message>
    <message>
        <source>ДДВ стапки – Од</source>
        <translation>Normat e TVSH-së – Lexo</translation>
    </message>
    <message>
        <source>ДДВ стапки – Во</source>
        <translation>Normat e TVSH-së – Shkruaj</translation>
    </message>
    <message>
        <source>Барај уред</source>
        <translation>Kërko pajisjen</translation>
    </message>
    <message>
        <source>Извештаи и подесување</source>
        <translation>Raporte dhe cilësime</translation>
    </message>
    <message>
        <source>Избран порт</source>
        <translation>Porta e zgjedhur</translation>
    </message>
    <message>
        <source>&amp;Избери порт</source>
        <translation>Zgjidh &amp;portën</translation>
    </message>
    <message>
        <source>&amp;Контролен X</source>
        <translatorcomment>Контролен X: the X report, which closes nothing; the mnemonic letters are unique in the main window.</translatorcomment>
        <translation>Raporti &amp;X</translation>
    </message>
    <message>
        <source>&amp;Дневен Z</source>
        <translation>Raporti ditor &amp;Z</translation>
    </message>
    <message>
        <source>По опер&amp;атори</source>
        <translation>Sipas &amp;operatorëve</translation>
    </message>
    <message>
        <source>&amp;Рачен трансфер</source>
        <translatorcomment>Рачен трансфер: sending the fiscal memory&apos;s data to the Public Revenue Office (DAP) by hand.</translatorcomment>
        <translation>&amp;Transferim manual</translation>
    </message>
    <message>
        <source>За fptool: верзија, папки, лиценца (F1)</source>
        <translation>Rreth fptool: versioni, dosjet, licenca (F1)</translation>
    </message>
    <message>
        <source>За fptool</source>
        <translation>Rreth fptool</translation>
    </message>
    <message>
        <source>Излез</source>
        <translation>Dalje</translation>
    </message>
    <message>
        <source>Датум и час</source>
        <translation>Data dhe ora</translation>
    </message>
    <message>
        <source>Датум</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Час</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Промена на датум и/или час</source>
        <translation>Ndrysho datën dhe/ose orën</translation>
    </message>
    <message>
        <source>Од фискална меморија</source>
        <translation>Nga memoria fiskale</translation>
    </message>
    <message>
        <source>Од датум</source>
        <translation>Nga data</translation>
    </message>
    <message>
        <source>До датум</source>
        <translation>Deri më</translation>
    </message>
    <message>
        <source>Краток</source>
        <translation>I shkurtër</translation>
    </message>
    <message>
        <source>Извези ги податоците од уредот за периодот во табела (.xlsx)</source>
        <translation>Eksporto të dhënat e pajisjes për periudhën në tabelë (.xlsx)</translation>
    </message>
    <message>
        <source>Извоз во табела</source>
        <translation>Eksport në tabelë</translation>
    </message>
    <message>
        <source>Печати извештај од фискална меморија</source>
        <translation>Shtyp raportin e memories fiskale</translation>
    </message>
    <message>
        <source>Службени пари</source>
        <translatorcomment>службени пари: cash put into or taken out of the drawer outside a sale; para shërbimi, as on the device&apos;s reports.</translatorcomment>
        <translation>Para shërbimi</translation>
    </message>
    <message>
        <source>Сума</source>
        <translation>Shuma</translation>
    </message>
    <message>
        <source>Печати службени пари</source>
        <translation>Shtyp paratë e shërbimit</translation>
    </message>
    <message>
        <source>Сметка</source>
        <translatorcomment>Сметка: the fiscal receipt the device prints; the term printed on receipts in North Macedonia is kupon fiskal.</translatorcomment>
        <translation>Kuponi</translation>
    </message>
    <message>
        <source>Име на артикал/услуга ДДВ обврзници</source>
        <translation>Emri i artikullit/shërbimit – tatimpagues të TVSH-së</translation>
    </message>
    <message>
        <source>Количина</source>
        <translation>Sasia</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Çmimi</translation>
    </message>
    <message>
        <source>Ставка 1 – име</source>
        <translation>Rreshti 1 – emri</translation>
    </message>
    <message>
        <source>Ставка 1 – количина</source>
        <translation>Rreshti 1 – sasia</translation>
    </message>
    <message>
        <source>Ставка 1 – цена</source>
        <translation>Rreshti 1 – çmimi</translation>
    </message>
    <message>
        <source>Македонски</source>
        <translatorcomment>Македонски: the sale line&apos;s VAT group letter printed in Cyrillic (А, Б, В, Г) rather than Latin.</translatorcomment>
        <translation>Cirilik</translation>
    </message>
    <message>
        <source>Ставка 1 – македонски</source>
        <translation>Rreshti 1 – cirilik</translation>
    </message>
    <message>
        <source>Ставка 2 – име</source>
        <translation>Rreshti 2 – emri</translation>
    </message>
    <message>
        <source>Ставка 2 – количина</source>
        <translation>Rreshti 2 – sasia</translation>
    </message>
    <message>
        <source>Ставка 2 – цена</source>
        <translation>Rreshti 2 – çmimi</translation>
    </message>
    <message>
        <source>Ставка 2 – македонски</source>
        <translation>Rreshti 2 – cirilik</translation>
    </message>
    <message>
        <source>Ставка 3 – име</source>
        <translation>Rreshti 3 – emri</translation>
    </message>
    <message>
        <source>Ставка 3 – количина</source>
        <translation>Rreshti 3 – sasia</translation>
    </message>
    <message>
        <source>Ставка 3 – цена</source>
        <translation>Rreshti 3 – çmimi</translation>
    </message>
    <message>
        <source>Ставка 3 – македонски</source>
        <translation>Rreshti 3 – cirilik</translation>
    </message>
    <message>
        <source>Име на артикал/услуга НЕ ДДВ обврзници</source>
        <translation>Emri i artikullit/shërbimit – JO tatimpagues të TVSH-së</translation>
    </message>
    <message>
        <source>Ставка 4 – име</source>
        <translation>Rreshti 4 – emri</translation>
    </message>
    <message>
        <source>Ставка 4 – количина</source>
        <translation>Rreshti 4 – sasia</translation>
    </message>
    <message>
        <source>Ставка 4 – цена</source>
        <translation>Rreshti 4 – çmimi</translation>
    </message>
    <message>
        <source>Ставка 4 – македонски</source>
        <translation>Rreshti 4 – cirilik</translation>
    </message>
    <message>
        <source>Вид на плаќање</source>
        <translation>Mënyra e pagesës</translation>
    </message>
    <message>
        <source>Сторно сметка</source>
        <translatorcomment>Сторно сметка: the refund receipt; storno is the word the fiscal devices and their printouts use.</translatorcomment>
        <translation>Kupon storno</translation>
    </message>
    <message>
        <source>Лозинка</source>
        <translation>Fjalëkalimi</translation>
    </message>
    <message>
        <source>Лозинка на операторот</source>
        <translation>Fjalëkalimi i operatorit</translation>
    </message>
    <message>
        <source>&amp;Печати сметка</source>
        <translation>&amp;Shtyp kuponin</translation>
    </message>
    <message>
        <source>&amp;Затвори сметка</source>
        <translation>&amp;Mbyll kuponin</translation>
    </message>
    <message>
        <source>ДДВ стапки</source>
        <translation>Normat e TVSH-së</translation>
    </message>
    <message>
        <source>&amp;Од</source>
        <translation>&amp;Lexo</translation>
    </message>
    <message>
        <source>Прочитај ги ДДВ стапките од уредот</source>
        <translation>Lexo normat e TVSH-së nga pajisja</translation>
    </message>
    <message>
        <source>Група А</source>
        <translation>Grupi A</translation>
    </message>
    <message>
        <source>ДДВ стапка, група А</source>
        <translation>Norma e TVSH-së, grupi A</translation>
    </message>
    <message>
        <source>Група Б</source>
        <translation>Grupi B</translation>
    </message>
    <message>
        <source>ДДВ стапка, група Б</source>
        <translation>Norma e TVSH-së, grupi B</translation>
    </message>
    <message>
        <source>Група В</source>
        <translation>Grupi C</translation>
    </message>
    <message>
        <source>ДДВ стапка, група В</source>
        <translation>Norma e TVSH-së, grupi C</translation>
    </message>
    <message>
        <source>Група Г</source>
        <translation>Grupi D</translation>
    </message>
    <message>
        <source>ДДВ стапка, група Г</source>
        <translation>Norma e TVSH-së, grupi D</translation>
    </message>
    <message>
        <source>&amp;Во</source>
        <translation>Shk&amp;ruaj</translation>
    </message>
    <message>
        <source>Запиши ги ДДВ стапките во уредот</source>
        <translation>Shkruaj normat e TVSH-së në pajisje</translation>
    </message>
    <message>
        <source>&amp;Статус на ФА</source>
        <translatorcomment>ФА (фискален апарат) and ФУ (фискален уред): PF, pajisja fiskale.</translatorcomment>
        <translation>Stat&amp;usi i PF</translation>
    </message>
    <message>
        <source>Исход од последната операција</source>
        <translation>Përfundimi i veprimit të fundit</translation>
    </message>
    <message>
        <source>Д&amp;невник</source>
        <translation>&amp;Ditari</translation>
    </message>
    <message>
        <source>Нема избрано порт!</source>
        <translation>Nuk është zgjedhur porta!</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>Не</source>
        <translation>Jo</translation>
    </message>
    <message>
        <source>%1 (ред %2)</source>
        <translation>%1 (rreshti %2)</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>NetworkText</name>
    <message>
        <source> Напишете ја како socket://ДОМАЌИН:ПОРТ или rfc2217://ДОМАЌИН:ПОРТ, на пример socket://192.168.1.50:4001 или rfc2217://[fe80::1]:2217.</source>
        <translation> Shkruajeni si socket://HOSTI:PORTA ose rfc2217://HOSTI:PORTA, për shembull socket://192.168.1.50:4001 ose rfc2217://[fe80::1]:2217.</translation>
    </message>
    <message>
        <source>Во адресата „%1“ нема име или IP-адреса на серверот.</source>
        <translation>Në adresën „%1“ nuk ka emër ose adresë IP të serverit.</translation>
    </message>
    <message>
        <source>Името на серверот во адресата „%1“ не е добро (IPv6-адресата оди во загради [ ]).</source>
        <translation>Emri i serverit në adresën „%1“ nuk është i mirë (adresa IPv6 shkon në kllapa [ ]).</translation>
    </message>
    <message>
        <source>Во адресата „%1“ нема порт: по името на серверот доаѓа : и бројот на портот.</source>
        <translation>Në adresën „%1“ nuk ka portë: pas emrit të serverit vjen : dhe numri i portës.</translation>
    </message>
    <message>
        <source>Портот во адресата „%1“ не е број од 1 до 65535.</source>
        <translation>Porta në adresën „%1“ nuk është numër nga 1 deri 65535.</translation>
    </message>
    <message>
        <source>Во адресата „%1“ има нешто по бројот на портот.</source>
        <translation>Në adresën „%1“ ka diçka pas numrit të portës.</translation>
    </message>
    <message>
        <source>Адресата „%1“ не почнува со socket:// или rfc2217://, единствените познати видови адреси.</source>
        <translation>Adresa „%1“ nuk fillon me socket:// ose rfc2217://, llojet e vetme të njohura të adresave.</translation>
    </message>
    <message>
        <source>Во адресата „%1“ има контролен знак (прикажан како ·): напишете ја повторно.</source>
        <translation>Në adresën „%1“ ka një shenjë kontrolli (e shfaqur si ·): shkruajeni përsëri.</translation>
    </message>
    <message>
        <source>Серверот „%1“ од %2 не е пронајден. Проверете го името (или напишете ја IP-адресата на серверот) и дали компјутерот е на мрежата.</source>
        <translation>Serveri „%1“ i %2 nuk u gjet. Kontrolloni emrin (ose shkruani adresën IP të serverit) dhe nëse kompjuteri është në rrjet.</translation>
    </message>
    <message>
        <source>Серверот %1 ја одби врската: на тој порт ништо не слуша. Проверете го бројот на портот во %2 и дали серверот на уредот работи.</source>
        <translation>Serveri %1 e refuzoi lidhjen: në atë portë nuk dëgjon asgjë. Kontrolloni numrin e portës në %2 dhe nëse serveri i pajisjes punon.</translation>
    </message>
    <message>
        <source>Нема врска со %1 за %2 секунди. Проверете дали серверот е вклучен и на мрежата, и адресата.</source>
        <translation>Nuk ka lidhje me %1 brenda %2 sekondave. Kontrolloni nëse serveri është i ndezur dhe në rrjet, dhe adresën.</translation>
    </message>
    <message>
        <source>Серверот %1 не одговори на контролата на сериската порта (RFC 2217).</source>
        <translation>Serveri %1 nuk iu përgjigj kontrollit të portës serike (RFC 2217).</translation>
    </message>
    <message>
        <source>Серверот %1 не прифаќа контрола на сериската порта (RFC 2217).</source>
        <translation>Serveri %1 nuk pranon kontroll të portës serike (RFC 2217).</translation>
    </message>
    <message>
        <source> Ако серверот ја дава линијата непроменета (raw), изберете socket://%1; инаку вклучете RFC 2217 на серверот.</source>
        <translation> Nëse serveri e jep linjën të pandryshuar (raw), zgjidhni socket://%1; përndryshe ndizni RFC 2217 në server.</translation>
    </message>
    <message>
        <source>Серверот %1 ја прекина врската штом се поврза: можеби друг веќе е поврзан со уредот, или серверот не може да ја отвори својата сериска порта. Обидете се повторно подоцна или проверете го серверот.</source>
        <translation>Serveri %1 e ndërpreu lidhjen sapo u lidh: ndoshta një tjetër është lidhur tashmë me pajisjen, ose serveri nuk mund ta hapë portën e vet serike. Provoni përsëri më vonë ose kontrolloni serverin.</translation>
    </message>
    <message>
        <source>Врската со %1 не може да се воспостави: %2. Проверете ја мрежата и адресата.</source>
        <translation>Lidhja me %1 nuk mund të vendoset: %2. Kontrolloni rrjetin dhe adresën.</translation>
    </message>
    <message>
        <source>Врската со %1 се прекина за време на %2.</source>
        <translation>Lidhja me %1 u ndërpre gjatë %2.</translation>
    </message>
    <message>
        <source> Проверете ја мрежата и дали серверот и уредот се вклучени.</source>
        <translation> Kontrolloni rrjetin dhe nëse serveri dhe pajisja janë të ndezur.</translation>
    </message>
    <message>
        <source>Серверот %1 не ја постави својата сериска линија на %2 бауди, 8 бита, без парност, 1 стоп-бит. Проверете дали серверот ја дозволува таа брзина или изберете друга.</source>
        <translation>Serveri %1 nuk e caktoi linjën e vet serike në %2 baud, 8 bit, pa paritet, 1 bit ndalimi. Kontrolloni nëse serveri e lejon atë shpejtësi ose zgjidhni një tjetër.</translation>
    </message>
    <message>
        <source>Врската со %1 откажа додека се чекаше одговорот на %2: %3.</source>
        <translation>Lidhja me %1 dështoi ndërsa pritej përgjigjja për %2: %3.</translation>
    </message>
    <message>
        <source> Проверете ја мрежата.</source>
        <translation> Kontrolloni rrjetin.</translation>
    </message>
    <message>
        <source>Наредбата %1 не може да се испрати до %2: %3. Проверете ја мрежата.</source>
        <translation>Komanda %1 nuk mund të dërgohet te %2: %3. Kontrolloni rrjetin.</translation>
    </message>
    <message>
        <source>погрешна адреса</source>
        <translation>adresë e gabuar</translation>
    </message>
    <message>
        <source>серверот не е пронајден</source>
        <translation>serveri nuk u gjet</translation>
    </message>
    <message>
        <source>врската е одбиена</source>
        <translation>lidhja u refuzua</translation>
    </message>
    <message>
        <source>нема врска со серверот</source>
        <translation>nuk ka lidhje me serverin</translation>
    </message>
    <message>
        <source>серверот не прифаќа RFC 2217</source>
        <translation>serveri nuk pranon RFC 2217</translation>
    </message>
    <message>
        <source>врската не може да се воспостави</source>
        <translation>lidhja nuk mund të vendoset</translation>
    </message>
    <message>
        <source>врската се прекина</source>
        <translation>lidhja u ndërpre</translation>
    </message>
    <message>
        <source>серверот не ја постави линијата</source>
        <translation>serveri nuk e caktoi linjën</translation>
    </message>
    <message>
        <source>врската откажа</source>
        <translation>lidhja dështoi</translation>
    </message>
    <message>
        <source>наредбата не може да се испрати</source>
        <translation>komanda nuk mund të dërgohet</translation>
    </message>
    <message>
        <source> Брзината на линијата ја одредува серверот: проверете дали е иста како поставената на уредот.</source>
        <translation> Shpejtësinë e linjës e përcakton serveri: kontrolloni nëse është e njëjtë me atë të caktuar në pajisje.</translation>
    </message>
</context>
<context>
    <name>PaymentKindText</name>
    <message>
        <source>Во готово</source>
        <translatorcomment>The payment kinds follow the Macedonian meaning (cash, invoice or card, payment card), not the window&apos;s older English captions.</translatorcomment>
        <translation>Me para në dorë</translation>
    </message>
    <message>
        <source>Фактура/Картичка</source>
        <translation>Faturë/Kartelë</translation>
    </message>
    <message>
        <source>Платежна картичка</source>
        <translation>Kartelë pagese</translation>
    </message>
    <message>
        <source>Начинот на плаќање „%1“ не е %2 или %3.</source>
        <translation>Mënyra e pagesës „%1“ nuk është %2 ose %3.</translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <source>Избор на порт</source>
        <translation>Zgjedhja e portës</translation>
    </message>
    <message>
        <source>Сетирање</source>
        <translation>Cilësimi</translation>
    </message>
    <message>
        <source>Порта:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>ttyUSB0 или socket://192.168.1.50:4001</source>
        <translation>ttyUSB0 ose socket://192.168.1.50:4001</translation>
    </message>
    <message>
        <source>Изберете порта од листата, или напишете адреса на уред на мрежата: socket://ДОМАЌИН:ПОРТ (непроменети бајти, raw) или rfc2217://ДОМАЌИН:ПОРТ (серверот ја поставува брзината).</source>
        <translation>Zgjidhni një portë nga lista, ose shkruani adresën e një pajisjeje në rrjet: socket://HOSTI:PORTA (bajte të pandryshuara, raw) ose rfc2217://HOSTI:PORTA (serveri cakton shpejtësinë).</translation>
    </message>
    <message>
        <source>Брзина:</source>
        <translation>Shpejtësia:</translation>
    </message>
    <message>
        <source>Брзината на линијата во бауди: иста како поставената на уредот (вообичаено 9600). За socket:// важи брзината поставена на серверот.</source>
        <translation>Shpejtësia e linjës në baud: e njëjtë me atë të caktuar në pajisje (zakonisht 9600). Për socket:// vlen shpejtësia e caktuar në server.</translation>
    </message>
    <message>
        <source>Го одредува уредот: секогаш 8 бита, без парност, 1 стоп-бит, без контрола на тек.</source>
        <translation>E përcakton pajisja: gjithmonë 8 bit, pa paritet, 1 bit ndalimi, pa kontroll të rrjedhës.</translation>
    </message>
    <message>
        <source>Податочни битови:</source>
        <translation>Bitet e të dhënave:</translation>
    </message>
    <message>
        <source>Стоп-битови:</source>
        <translation>Bitet e ndalimit:</translation>
    </message>
    <message>
        <source>Парност:</source>
        <translation>Pariteti:</translation>
    </message>
    <message>
        <source>нема</source>
        <translation>asnjë</translation>
    </message>
    <message>
        <source>Контрола на тек:</source>
        <translation>Kontrolli i rrjedhës:</translation>
    </message>
    <message>
        <source>Добро</source>
        <translation>Në rregull</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Барај уред</source>
        <translation>Kërko pajisjen</translation>
    </message>
    <message>
        <source>Го прашува секој порт за статус и го избира првиот на кој уредот одговори; напишана мрежна адреса ја прашува само неа</source>
        <translation>Pyet çdo portë për statusin dhe zgjedh të parën ku përgjigjet pajisja; një adresë rrjeti e shkruar pyet vetëm atë</translation>
    </message>
    <message>
        <source>%1 (го нема)</source>
        <translation>%1 (mungon)</translation>
    </message>
    <message>
        <source>Овој порт сега го нема. Приклучете го уредот или изберете друг порт.</source>
        <translation>Kjo portë tani mungon. Lidhni pajisjen ose zgjidhni një portë tjetër.</translation>
    </message>
    <message>
        <source>Се прашува портот %1 на %2 бауди (%3 од %4)</source>
        <translation>Po pyetet porta %1 në %2 baud (%3 nga %4)</translation>
    </message>
</context>
<context>
    <name>ProbeText</name>
    <message>
        <source>Нема ниту еден порт.</source>
        <translation>Nuk ka asnjë portë.</translation>
    </message>
    <message>
        <source>Ниту еден од прашаните порти (%1 од %2) не одговори на барањето за статус.</source>
        <translation>Asnjë nga portat e pyetura (%1 nga %2) nuk iu përgjigj kërkesës për status.</translation>
    </message>
    <message numerus="yes">
        <source>Ниту еден од %n порти не одговори на барањето за статус.</source>
        <translation>
            <numerusform>Porta e vetme nuk iu përgjigj kërkesës për status.</numerusform>
            <numerusform>Asnjë nga %n portat nuk iu përgjigj kërkesës për status.</numerusform>
        </translation>
    </message>
    <message>
        <source>Проверете дали уредот е вклучен и поврзан, па обидете се повторно.</source>
        <translation>Kontrolloni nëse pajisja është e ndezur dhe e lidhur, pastaj provoni përsëri.</translation>
    </message>
    <message>
        <source>Секој порт што се отвора е прашан на сите брзини на уредот (од %1 до %2 бауди). Проверете дали уредот е вклучен и поврзан, па обидете се повторно.</source>
        <translation>Çdo portë që hapet u pyet në të gjitha shpejtësitë e pajisjes (nga %1 deri %2 baud). Kontrolloni nëse pajisja është e ndezur dhe e lidhur, pastaj provoni përsëri.</translation>
    </message>
    <message>
        <source>одговори</source>
        <translation>u përgjigj</translation>
    </message>
    <message>
        <source>одговори на %1 бауди</source>
        <translation>u përgjigj në %1 baud</translation>
    </message>
    <message>
        <source>не одговори на ниту една од %1 брзини (%2)</source>
        <translation>nuk u përgjigj në asnjë nga %1 shpejtësitë (%2)</translation>
    </message>
    <message>
        <source>не одговори (%1)</source>
        <translation>nuk u përgjigj (%1)</translation>
    </message>
    <message>
        <source>Уредот одговори на %1.</source>
        <translation>Pajisja u përgjigj në %1.</translation>
    </message>
    <message>
        <source>Уредот одговори на портот %1 на %2 бауди.</source>
        <translation>Pajisja u përgjigj në portën %1 me %2 baud.</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Откажи</source>
        <translation>Anulo</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Përzgjidh të gjitha</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Rrit</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Zvogëlo</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Shiko në:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Emri i skedarit:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Lloji:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Ruaj</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Hap</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Ruaj si</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Prapa</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Kthehu prapa</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Shko para</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Dosja mëmë</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Shko te dosja mëmë</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Dosje e re</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Krijo një dosje të re</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listë</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Shfaq si listë</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Hollësi</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Shfaq me hollësi</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Shiriti anësor</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Vendet dhe faqerojtësit</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Skedarët</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Riemërto</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Fshi</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Shfaq skedarët e &amp;fshehur</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Dosje e &amp;re</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Dosje e re</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Vendet e fundit</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Të gjithë skedarët (*)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ekziston tashmë.
Dëshironi ta zëvendësoni?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Të fshihet „%1“?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>„%1“ është i mbrojtur nga shkrimi.
Të fshihet sidoqoftë?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Dosja nuk mund të fshihej.</translation>
    </message>
    <message>
        <source>Directory not found.</source>
        <translation>Dosja nuk u gjet.</translation>
    </message>
    <message>
        <source>Please verify the correct directory name was given.</source>
        <translation>Kontrolloni nëse emri i dosjes është i saktë.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Lloji</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Emri</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Madhësia</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ndryshuar më</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kompjuteri</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zhbëj</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ribëj</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Prit</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopjo</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Ngjit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Përzgjidh të gjitha</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Në rregull</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Po</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Jo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Hap</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Hidh poshtë</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zbato</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprovo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Ndërprit</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Shpërfill</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ndihmë</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zhbëj</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ribëj</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Prit</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopjo</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Ngjit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Përzgjidh të gjitha</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Kopjo &amp;lidhjen</translation>
    </message>
</context>
<context>
    <name>QuestionText</name>
    <message>
        <source>Да се запишат даночните стапки во фискалниот уред?</source>
        <translation>Të shkruhen normat tatimore në pajisjen fiskale?</translation>
    </message>
    <message>
        <source>Група %1: „%2“</source>
        <translation>Grupi %1: „%2“</translation>
    </message>
    <message>
        <source>Да се затвори фискалниот ден (Дневен Z)?</source>
        <translation>Të mbyllet dita fiskale (raporti ditor Z)?</translation>
    </message>
</context>
<context>
    <name>ReceiptFileText</name>
    <message>
        <source>ред %1: текст по наводниците што го затвораат полето</source>
        <translation>rreshti %1: tekst pas thonjëzave që e mbyllin fushën</translation>
    </message>
    <message>
        <source>ред %1: наводниците на полето не се затворени</source>
        <translation>rreshti %1: thonjëzat e fushës nuk janë mbyllur</translation>
    </message>
    <message>
        <source>датотеката не е текст во UTF-8</source>
        <translation>skedari nuk është tekst në UTF-8</translation>
    </message>
    <message>
        <source>ред %1: има %2 полиња, а треба 5 (назив,група,цена,количина,кирилица)</source>
        <translation>rreshti %1: ka %2 fusha, kurse duhen 5 (emri,grupi,çmimi,sasia,cirilik)</translation>
    </message>
    <message>
        <source>ред %1: називот е празен</source>
        <translation>rreshti %1: emri është bosh</translation>
    </message>
    <message>
        <source>ред %1: групата „%2“ не е A, B, C или D</source>
        <translation>rreshti %1: grupi „%2“ nuk është A, B, C ose D</translation>
    </message>
    <message>
        <source>ред %1: полето за кирилица „%2“ не е yes или no</source>
        <translation>rreshti %1: fusha e cirilikut „%2“ nuk është yes ose no</translation>
    </message>
    <message>
        <source>ред %1: група %2 веќе има ред; сметката прима најмногу по еден ред од група</source>
        <translation>rreshti %1: grupi %2 ka tashmë një rresht; kuponi merr më së shumti një rresht për grup</translation>
    </message>
</context>
<context>
    <name>ReplyText</name>
    <message>
        <source>грешка %1</source>
        <translation>gabimi %1</translation>
    </message>
    <message>
        <source>Уредот ја одби наредбата „%1“ (%2): %3.</source>
        <translation>Pajisja e refuzoi komandën „%1“ (%2): %3.</translation>
    </message>
    <message>
        <source>Предупредување од уредот: %1.</source>
        <translation>Paralajmërim nga pajisja: %1.</translation>
    </message>
    <message>
        <source>Уредот го одби отворањето на сметката.</source>
        <translation>Pajisja e refuzoi hapjen e kuponit.</translation>
    </message>
    <message>
        <source>Уредот ја одби ставката %1 („%2“).</source>
        <translation>Pajisja e refuzoi rreshtin %1 („%2“).</translation>
    </message>
    <message>
        <source>Уредот го одби плаќањето.</source>
        <translation>Pajisja e refuzoi pagesën.</translation>
    </message>
    <message>
        <source>Уредот го одби затворањето на сметката.</source>
        <translation>Pajisja e refuzoi mbylljen e kuponit.</translation>
    </message>
    <message>
        <source>Причина: %1</source>
        <translation>Arsyeja: %1</translation>
    </message>
    <message>
        <source>Ништо по тоа не е испратено.</source>
        <translation>Asgjë pas tij nuk u dërgua.</translation>
    </message>
    <message>
        <source>Сметката остана отворена на уредот: затворете ја со %1.</source>
        <translation>Kuponi mbeti i hapur në pajisje: mbylleni me %1.</translation>
    </message>
    <message>
        <source>Успешна промена!</source>
        <translation>Ndryshimi u krye!</translation>
    </message>
    <message>
        <source>Неуспешна промена!</source>
        <translation>Ndryshimi dështoi!</translation>
    </message>
    <message>
        <source>Уредот не кажа дали ги прифати стапките. Прочитајте ги со „Од“ (rates).</source>
        <translation>Pajisja nuk tha nëse i pranoi normat. Lexojini me butonin e leximit të normave (rates).</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Извештај за уредот</source>
        <translation>Raport për pajisjen</translation>
    </message>
    <message>
        <source>Зачувај…</source>
        <translation>Ruaj…</translation>
    </message>
    <message>
        <source>Зачувај го извештајот како текстуална датотека (само за вас)</source>
        <translation>Ruaje raportin si skedar teksti (vetëm për ju)</translation>
    </message>
    <message>
        <source>Копирај</source>
        <translation>Kopjo</translation>
    </message>
    <message>
        <source>Копирај го целиот извештај, за да го залепите во порака</source>
        <translation>Kopjo të gjithë raportin, për ta ngjitur në një mesazh</translation>
    </message>
    <message>
        <source>Затвори</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>Зачувај го извештајот</source>
        <translation>Ruaje raportin</translation>
    </message>
    <message>
        <source>Извештајот е копиран.</source>
        <translation>Raporti u kopjua.</translation>
    </message>
</context>
<context>
    <name>SaveTextDialog</name>
    <message>
        <source>Текст (*.txt)</source>
        <translation>Tekst (*.txt)</translation>
    </message>
    <message>
        <source>Папка:</source>
        <translation>Dosja:</translation>
    </message>
    <message>
        <source>Име на датотеката:</source>
        <translation>Emri i skedarit:</translation>
    </message>
    <message>
        <source>Вид:</source>
        <translation>Lloji:</translation>
    </message>
    <message>
        <source>Зачувај</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>Откажи</source>
        <translation>Anulo</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Додека не се поправи, ништо што зависи од поставките не се испраќа до уредот.</source>
        <translation>Derisa të ndreqet, asgjë që varet nga cilësimet nuk dërgohet te pajisja.</translation>
    </message>
    <message>
        <source>fptool-admin set-answer-time МС</source>
        <translation>fptool-admin set-answer-time MS</translation>
    </message>
    <message>
        <source>Датотеката со поставки %1 е оштетена: ред %2, %3. Поправете го или избришете го тој ред. %4</source>
        <translation>Skedari i cilësimeve %1 është i dëmtuar: rreshti %2, %3. Ndreqeni ose fshijeni atë rresht. %4</translation>
    </message>
    <message>
        <source>Датотеката со поставки %1 е оштетена: ред %2, %3. Поставете ја поставката повторно со „%4“. %5</source>
        <translation>Skedari i cilësimeve %1 është i dëmtuar: rreshti %2, %3. Caktojeni cilësimin përsëri me „%4“. %5</translation>
    </message>
    <message>
        <source>редот нема знак „=“</source>
        <translation>rreshti nuk ka shenjën „=“</translation>
    </message>
    <message>
        <source>непозната поставка „%1“</source>
        <translation>cilësim i panjohur „%1“</translation>
    </message>
    <message>
        <source>поставката „%1“ е запишана двапати</source>
        <translation>cilësimi „%1“ është shkruar dy herë</translation>
    </message>
    <message>
        <source>хешот на лозинката за најава не е од видот и со параметрите што ги запишува fptool-admin</source>
        <translation>hash-i i fjalëkalimit të hyrjes nuk është i llojit dhe me parametrat që shkruan fptool-admin</translation>
    </message>
    <message>
        <source>најкусото време за одговор мора да биде цел број од %1 до %2 ms</source>
        <translation>koha më e shkurtër e përgjigjes duhet të jetë numër i plotë nga %1 deri %2 ms</translation>
    </message>
    <message>
        <source>кодот за рачен трансфер не е од точно четири цифри</source>
        <translation>kodi i transferimit manual nuk ka saktësisht katër shifra</translation>
    </message>
    <message>
        <source>лозинката на операторот не е од точно четири цифри</source>
        <translation>fjalëkalimi i operatorit nuk ka saktësisht katër shifra</translation>
    </message>
    <message>
        <source>Папката %1 не може да се провери: %2. %3</source>
        <translation>Dosja %1 nuk mund të kontrollohet: %2. %3</translation>
    </message>
    <message>
        <source>%1 не е папка, па поставките не се користат. Преименувајте ја таа датотека. %2</source>
        <translation>%1 nuk është dosje, prandaj cilësimet nuk përdoren. Riemërtoni atë skedar. %2</translation>
    </message>
    <message>
        <source>Папката со поставки %1 му припаѓа на друг корисник, па поставките не се користат. Преместете ги поставките во своја папка. %2</source>
        <translation>Dosja e cilësimeve %1 i përket një përdoruesi tjetër, prandaj cilësimet nuk përdoren. Zhvendosni cilësimet në një dosje tuajën. %2</translation>
    </message>
    <message>
        <source>Датотеката со поставки %1 му припаѓа на друг корисник, па не се користи. Избришете ја и поставете ги поставките повторно со fptool-admin. %2</source>
        <translation>Skedari i cilësimeve %1 i përket një përdoruesi tjetër, prandaj nuk përdoret. Fshijeni dhe caktoni cilësimet përsëri me fptool-admin. %2</translation>
    </message>
    <message>
        <source>Датотеката со поставки %1 не може да се прочита: %2. Поправете ја или избришете ја и поставете ги поставките повторно со fptool-admin. %3</source>
        <translation>Skedari i cilësimeve %1 nuk mund të lexohet: %2. Ndreqeni, ose fshijeni dhe caktoni cilësimet përsëri me fptool-admin. %3</translation>
    </message>
    <message>
        <source>не е обична датотека</source>
        <translation>nuk është skedar i zakonshëm</translation>
    </message>
    <message>
        <source>датотеката е поголема од %1 KiB</source>
        <translation>skedari është më i madh se %1 KiB</translation>
    </message>
    <message>
        <source>Не може да се создаде папката %1.</source>
        <translation>Dosja %1 nuk mund të krijohet.</translation>
    </message>
    <message>
        <source>Лозинката за најава не е поставена. Поставете ја со наредбата „fptool-admin set-password“.</source>
        <translation>Fjalëkalimi i hyrjes nuk është caktuar. Caktojeni me komandën „fptool-admin set-password“.</translation>
    </message>
    <message>
        <source>Библиотеката libsodium не може да се иницијализира.</source>
        <translation>Biblioteka libsodium nuk mund të inicializohet.</translation>
    </message>
    <message>
        <source>Лозинката не смее да биде празна.</source>
        <translation>Fjalëkalimi nuk lejohet të jetë bosh.</translation>
    </message>
    <message>
        <source>Нема доволно меморија за пресметка на лозинката.</source>
        <translation>Nuk ka memorie të mjaftueshme për llogaritjen e fjalëkalimit.</translation>
    </message>
    <message>
        <source>Лозинката на операторот мора да има точно четири цифри.</source>
        <translation>Fjalëkalimi i operatorit duhet të ketë saktësisht katër shifra.</translation>
    </message>
    <message>
        <source>Кодот за рачен трансфер мора да има точно четири цифри.</source>
        <translation>Kodi i transferimit manual duhet të ketë saktësisht katër shifra.</translation>
    </message>
    <message>
        <source>Најкусото време за одговор мора да биде од %1 до %2 ms.</source>
        <translation>Koha më e shkurtër e përgjigjes duhet të jetë nga %1 deri %2 ms.</translation>
    </message>
    <message>
        <source>папката %1 не може да се провери: %2</source>
        <translation>dosja %1 nuk mund të kontrollohet: %2</translation>
    </message>
    <message>
        <source>%1 не е папка</source>
        <translation>%1 nuk është dosje</translation>
    </message>
    <message>
        <source>папката %1 му припаѓа на друг корисник</source>
        <translation>dosja %1 i përket një përdoruesi tjetër</translation>
    </message>
    <message>
        <source>Последниот избран порт не може да се прочита: %1.</source>
        <translation>Porta e zgjedhur së fundi nuk mund të lexohet: %1.</translation>
    </message>
    <message>
        <source>Изборот на порт не е запаметен за следното пуштање: %1.</source>
        <translation>Zgjedhja e portës nuk u ruajt për nisjen e ardhshme: %1.</translation>
    </message>
    <message>
        <source>%1 не е обична датотека</source>
        <translation>%1 nuk është skedar i zakonshëm</translation>
    </message>
    <message>
        <source>%1 не е само ваша датотека: избришете ја</source>
        <translation>%1 nuk është skedar vetëm i juaji: fshijeni</translation>
    </message>
    <message>
        <source>%1 е преголема</source>
        <translation>%1 është shumë i madh</translation>
    </message>
    <message>
        <source>името на портот не може да се запише</source>
        <translation>emri i portës nuk mund të shkruhet</translation>
    </message>
    <message>
        <source>не се најде домашната папка (поставете HOME или XDG_STATE_HOME)</source>
        <translation>nuk u gjet dosja shtëpiake (caktoni HOME ose XDG_STATE_HOME)</translation>
    </message>
    <message>
        <source>папката %1 не може да се направи: %2</source>
        <translation>dosja %1 nuk mund të krijohet: %2</translation>
    </message>
    <message>
        <source>Нема датотека %1. fptool ја бара setup.ini во папката од која е пуштен; пуштете го од папката со setup.ini или ставете ја таму, или пуштете го со „fptool --user-folder“: така работи во своја папка, која сам ја прави заедно со setup.ini.</source>
        <translation>Nuk ka skedar %1. fptool e kërkon setup.ini në dosjen nga e cila u nis; niseni nga dosja me setup.ini ose vendoseni aty, ose niseni me „fptool --user-folder“: kështu punon në një dosje të vetën, të cilën e krijon vetë bashkë me setup.ini.</translation>
    </message>
    <message>
        <source>Не може да се прочита %1: %2</source>
        <translation>%1 nuk mund të lexohet: %2</translation>
    </message>
    <message>
        <source>тоа е папка</source>
        <translation>është dosje</translation>
    </message>
    <message>
        <source>Не може да се отвори %1: %2</source>
        <translation>%1 nuk mund të hapet: %2</translation>
    </message>
    <message>
        <source>Не може да се најде домашната папка за работната папка на fptool: поставете HOME или XDG_DATA_HOME на апсолутна патека.</source>
        <translation>Nuk mund të gjendet dosja shtëpiake për dosjen e punës së fptool: caktoni HOME ose XDG_DATA_HOME në një shteg absolut.</translation>
    </message>
    <message>
        <source>Не може да се направи работната папка %1: %2. Проверете ги правата на папките над неа, или поставете XDG_DATA_HOME на папка во која може да се пишува.</source>
        <translation>Dosja e punës %1 nuk mund të krijohet: %2. Kontrolloni të drejtat e dosjeve mbi të, ose caktoni XDG_DATA_HOME në një dosje ku mund të shkruhet.</translation>
    </message>
    <message>
        <source>Работната папка %1 можеа да ја менуваат и други корисници: нејзините права се поставени на 700 (само за вас).</source>
        <translation>Dosjen e punës %1 mund ta ndryshonin edhe përdorues të tjerë: të drejtat e saj u caktuan në 700 (vetëm për ju).</translation>
    </message>
    <message>
        <source>%1 не е папка, а fptool ја користи како своја работна папка: преименувајте ја или отстранете ја таа датотека.</source>
        <translation>%1 nuk është dosje, kurse fptool e përdor si dosjen e vet të punës: riemërtoni ose hiqni atë skedar.</translation>
    </message>
    <message>
        <source>Работната папка %1 му припаѓа на друг корисник. Преименувајте ја или отстранете ја, или поставете XDG_DATA_HOME на своја папка.</source>
        <translation>Dosja e punës %1 i përket një përdoruesi tjetër. Riemërtojeni ose hiqeni, ose caktoni XDG_DATA_HOME në një dosje tuajën.</translation>
    </message>
    <message>
        <source>Не може да се направи %1: %2. Ставете таму setup.ini сами (на пример со редовите L:NE и Language:Macedonian).</source>
        <translation>%1 nuk mund të krijohet: %2. Vendosni vetë një setup.ini aty (për shembull me rreshtat L:NE dhe Language:Shqip).</translation>
    </message>
    <message>
        <source>Не може да се запише %1: %2. Ослободете простор на дискот и пуштете го fptool повторно.</source>
        <translation>%1 nuk mund të shkruhet: %2. Lironi hapësirë në disk dhe nisni fptool përsëri.</translation>
    </message>
    <message>
        <source>Не може да се влезе во работната папка %1: %2. Проверете ги нејзините права.</source>
        <translation>Nuk mund të hyhet në dosjen e punës %1: %2. Kontrolloni të drejtat e saj.</translation>
    </message>
    <message>
        <source>Папката со поставки %1 можат да ја менуваат и други корисници, па поставките не се користат. Поправете ја со „%3“. %2</source>
        <translation>Dosjen e cilësimeve %1 mund ta ndryshojnë edhe përdorues të tjerë, prandaj cilësimet nuk përdoren. Ndreqeni me „%3“. %2</translation>
    </message>
    <message>
        <source>Датотеката со поставки %1 можат да ја менуваат и други корисници, па не се користи. Поправете ја со „%3“. %2</source>
        <translation>Skedarin e cilësimeve %1 mund ta ndryshojnë edhe përdorues të tjerë, prandaj nuk përdoret. Ndreqeni me „%3“. %2</translation>
    </message>
    <message>
        <source>Правата на папката %1 не можат да се постават на 700. Ништо не е запишано; поставете ги со „%2“.</source>
        <translation>Të drejtat e dosjes %1 nuk mund të caktohen në 700. Asgjë nuk u shkrua; caktojini me „%2“.</translation>
    </message>
    <message>
        <source>сопственик не е групата Administrators</source>
        <translation>pronari i saj nuk është grupi Administrators</translation>
    </message>
    <message>
        <source>ги наследува правата од папката над неа</source>
        <translation>trashëgon të drejtat e dosjes sipër saj</translation>
    </message>
    <message>
        <source>можат да ја менуваат и други корисници</source>
        <translation>mund ta ndryshojnë edhe përdorues të tjerë</translation>
    </message>
    <message>
        <source>можат да ја читаат сите (Everyone, гости)</source>
        <translation>mund ta lexojnë të gjithë (Everyone, mysafirët)</translation>
    </message>
    <message>
        <source>Папката со поставки %1 ги нема правата што ги дава инсталацијата (%2), па поставките не се користат. Како администратор, во Properties, Security на папката дајте ѝ сопственик Administrators, Full control на SYSTEM и Administrators, Read &amp; execute на Users и ништо наследено; или со „icacls &quot;%1&quot; /setowner *S-1-5-32-544“ и „icacls &quot;%1&quot; /inheritance:r /grant:r *S-1-5-18:(OI)(CI)F *S-1-5-32-544:(OI)(CI)F *S-1-5-32-545:(OI)(CI)RX“. %3</source>
        <translation>Dosja e cilësimeve %1 nuk i ka të drejtat që i jep instalimi (%2), prandaj cilësimet nuk përdoren. Si administrator, te Properties, Security e dosjes jepini pronarin Administrators, Full control për SYSTEM dhe Administrators, Read &amp; execute për Users dhe asgjë të trashëguar; ose me „icacls &quot;%1&quot; /setowner *S-1-5-32-544“ dhe „icacls &quot;%1&quot; /inheritance:r /grant:r *S-1-5-18:(OI)(CI)F *S-1-5-32-544:(OI)(CI)F *S-1-5-32-545:(OI)(CI)RX“. %3</translation>
    </message>
    <message>
        <source>Датотеката со поставки %1 ги нема правата што ги дава инсталацијата (%2), па не се користи. Избришете ја и поставете ги поставките повторно со fptool-admin, пуштен како администратор. %3</source>
        <translation>Skedari i cilësimeve %1 nuk i ka të drejtat që i jep instalimi (%2), prandaj nuk përdoret. Fshijeni dhe caktojini cilësimet përsëri me fptool-admin, të nisur si administrator. %3</translation>
    </message>
    <message>
        <source>Не може да се создаде папката %1: %2. Пуштете го fptool-admin како администратор.</source>
        <translation>Dosja %1 nuk mund të krijohet: %2. Niseni fptool-admin si administrator.</translation>
    </message>
    <message>
        <source>папката %1 можат да ја менуваат и други корисници (поправете ја со „%2“)</source>
        <translation>dosjen %1 mund ta ndryshojnë edhe përdorues të tjerë (ndreqeni me „%2“)</translation>
    </message>
    <message>
        <source>Работната папка %1 можат да ја менуваат и други корисници, а нејзините права не можат да се постават на 700: %2. Поставете ги со „%3“.</source>
        <translation>Dosjen e punës %1 mund ta ndryshojnë edhe përdorues të tjerë, dhe të drejtat e saj nuk mund të caktohen në 700: %2. Caktojini me „%3“.</translation>
    </message>
    <message>
        <source>Работната папка %1 е симболична врска, а fptool работи само во своја папка. Отстранете ја врската („%2“) и пуштете го fptool повторно: тој ја прави папката сам.</source>
        <translation>Dosja e punës %1 është lidhje simbolike, kurse fptool punon vetëm në një dosje të vetën. Hiqni lidhjen („%2“) dhe nisni fptool përsëri: ai e krijon dosjen vetë.</translation>
    </message>
    <message>
        <source>Работната папка %1 можат да ја менуваат и други корисници. Поставете ги нејзините права со „%2“.</source>
        <translation>Dosjen e punës %1 mund ta ndryshojnë edhe përdorues të tjerë. Caktoni të drejtat e saj me „%2“.</translation>
    </message>
    <message>
        <source>Поставките во %1 ги менува друга програма, па ништо не е запишано. Обидете се повторно.</source>
        <translation>Cilësimet në %1 po i ndryshon një program tjetër, prandaj asgjë nuk u shkrua. Provoni përsëri.</translation>
    </message>
    <message>
        <source>Датотеката со поставки %1 не може да се заклучи: %2. Ништо не е запишано.</source>
        <translation>Skedari i cilësimeve %1 nuk mund të kyçet: %2. Asgjë nuk u shkrua.</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Синтаксна грешка</source>
        <translation>Gabim sintakse</translation>
    </message>
    <message>
        <source>Невалидна команда</source>
        <translation>Komandë e pavlefshme</translation>
    </message>
    <message>
        <source>Не се внесени дата и час</source>
        <translation>Data dhe ora nuk janë futur</translation>
    </message>
    <message>
        <source>Нема надворешен дисплеј</source>
        <translation>Nuk ka ekran të jashtëm</translation>
    </message>
    <message>
        <source>Грешка на печатачот</source>
        <translation>Gabim i printerit</translation>
    </message>
    <message>
        <source>Општа грешка</source>
        <translation>Gabim i përgjithshëm</translation>
    </message>
    <message>
        <source>Не се користи</source>
        <translation>Nuk përdoret</translation>
    </message>
    <message>
        <source>Резервиран</source>
        <translation>I rezervuar</translation>
    </message>
    <message>
        <source>Преполнување на полиња во сумите</source>
        <translation>Tejmbushje e fushave në shuma</translation>
    </message>
    <message>
        <source>Недозволена команда во овој режим</source>
        <translation>Komandë e palejuar në këtë regjim</translation>
    </message>
    <message>
        <source>Нулиран RAM</source>
        <translation>RAM-i u zerua</translation>
    </message>
    <message>
        <source>Грешка во секачот</source>
        <translation>Gabim i prerësit</translation>
    </message>
    <message>
        <source>Грешна лозинка</source>
        <translation>Fjalëkalim i gabuar</translation>
    </message>
    <message>
        <source>Нема хартија (клиентска)</source>
        <translation>Nuk ka letër (e klientit)</translation>
    </message>
    <message>
        <source>Малку хартија (клиентска)</source>
        <translation>Pak letër (e klientit)</translation>
    </message>
    <message>
        <source>Нема хартија (контролна лента)</source>
        <translation>Nuk ka letër (shiriti i kontrollit)</translation>
    </message>
    <message>
        <source>Отворена е фискална сметка</source>
        <translation>Është hapur kupon fiskal</translation>
    </message>
    <message>
        <source>Малку хартија (контролна лента)</source>
        <translation>Pak letër (shiriti i kontrollit)</translation>
    </message>
    <message>
        <source>Отворена е нефискална сметка</source>
        <translation>Është hapur kupon jofiskal</translation>
    </message>
    <message>
        <source>Дозволено печатење на документ</source>
        <translation>Lejohet shtypja e dokumentit</translation>
    </message>
    <message>
        <source>Грешка при запис во ФМ</source>
        <translatorcomment>ФМ (фискална меморија): MF, memoria fiskale; ФУ (фискален уред): PF, pajisja fiskale.</translatorcomment>
        <translation>Gabim gjatë shkrimit në MF</translation>
    </message>
    <message>
        <source>Грешен запис во ФМ</source>
        <translation>Shënim i gabuar në MF</translation>
    </message>
    <message>
        <source>Помалку од 50 записи во ФМ</source>
        <translation>Më pak se 50 shënime në MF</translation>
    </message>
    <message>
        <source>Полна ФМ</source>
        <translation>MF e plotë</translation>
    </message>
    <message>
        <source>Преполна ФМ</source>
        <translation>MF e tejmbushur</translation>
    </message>
    <message>
        <source>ФУ е пуштен во експлоатација</source>
        <translation>PF është vënë në përdorim</translation>
    </message>
    <message>
        <source>Зададени даночни стапки</source>
        <translation>Normat tatimore janë caktuar</translation>
    </message>
    <message>
        <source>Прог. се ид. бр. на ФУ и бр. на ФМ</source>
        <translation>Progr. nr. ident. i PF dhe nr. i MF</translation>
    </message>
    <message>
        <source>Готова ФМ</source>
        <translation>MF gati</translation>
    </message>
    <message>
        <source>Број грешка на ФУ</source>
        <translation>Numri i gabimit të PF</translation>
    </message>
    <message>
        <source>Грешна фискална лозинка!</source>
        <translation>Fjalëkalim fiskal i gabuar!</translation>
    </message>
    <message>
        <source>Дневниот извештај е преполнет.</source>
        <translation>Raporti ditor është i tejmbushur.</translation>
    </message>
    <message>
        <source>Повеќе од 24 часа без дневен Z извештај.</source>
        <translation>Më shumë se 24 orë pa raport ditor Z.</translation>
    </message>
    <message>
        <source>Не е пуштен дневен Z извештај.</source>
        <translation>Nuk është nxjerrë raporti ditor Z.</translation>
    </message>
    <message>
        <source>Истечена крипто карта.</source>
        <translation>Kartela kripto ka skaduar.</translation>
    </message>
    <message>
        <source>10 дена без праќање кон УЈП. Пуштете РАЧЕН ТРАНСФЕР!</source>
        <translatorcomment>УЈП (Управа за јавни приходи): DAP, Drejtoria e të Ardhurave Publike, as the tax office names itself in Albanian.</translatorcomment>
        <translation>10 ditë pa dërgim te DAP. Bëni TRANSFERIM MANUAL!</translation>
    </message>
    <message>
        <source>непознат број на грешка (видете го упатството на уредот)</source>
        <translation>numër gabimi i panjohur (shihni udhëzuesin e pajisjes)</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>СТАТУС ОД COM ПОРТА</source>
        <translation>STATUSI I PORTËS COM</translation>
    </message>
    <message>
        <source>Бајт %1</source>
        <translation>Bajti %1</translation>
    </message>
    <message>
        <source>(види инструкција за експлоатација)</source>
        <translation>(shihni udhëzimin e përdorimit)</translation>
    </message>
    <message>
        <source>Излез</source>
        <translation>Dalje</translation>
    </message>
    <message>
        <source>Овој бит не кажува ништо: уредот го поставува секогаш или не го користи.</source>
        <translation>Ky bit nuk thotë asgjë: pajisja e cakton gjithmonë ose nuk e përdor.</translation>
    </message>
    <message>
        <source>Одбивање или грешка: поставен, уредот не ја изврши наредбата или не може да печати.</source>
        <translation>Refuzim ose gabim: kur është i caktuar, pajisja nuk e kreu komandën ose nuk mund të shtypë.</translation>
    </message>
    <message>
        <source>Предупредување: поставен, наредбата е извршена, но уредот бара внимание.</source>
        <translation>Paralajmërim: kur është i caktuar, komanda u krye, por pajisja kërkon vëmendje.</translation>
    </message>
    <message>
        <source>Состојба на уредот.</source>
        <translation>Gjendja e pajisjes.</translation>
    </message>
    <message>
        <source>Статус, %1</source>
        <translation>Statusi, %1</translation>
    </message>
    <message>
        <source>Статус по „%1“, %2</source>
        <translation>Statusi pas „%1“, %2</translation>
    </message>
    <message>
        <source>грешка %1</source>
        <translation>gabimi %1</translation>
    </message>
    <message>
        <source>Одбиено или грешка: %1</source>
        <translation>Refuzuar ose gabim: %1</translation>
    </message>
    <message>
        <source>Предупредувања: %1</source>
        <translation>Paralajmërime: %1</translation>
    </message>
    <message>
        <source>Уредот не пријави ниту одбивање или грешка, ниту предупредување.</source>
        <translation>Pajisja nuk njoftoi as refuzim ose gabim, as paralajmërim.</translation>
    </message>
</context>
<context>
    <name>SystemErrors</name>
    <message>
        <source>нема таква датотека или уред</source>
        <translation>nuk ka skedar ose pajisje të tillë</translation>
    </message>
    <message>
        <source>нема дозвола</source>
        <translation>nuk ka leje</translation>
    </message>
    <message>
        <source>операцијата не е дозволена</source>
        <translation>veprimi nuk lejohet</translation>
    </message>
    <message>
        <source>уредот е зафатен</source>
        <translation>pajisja është e zënë</translation>
    </message>
    <message>
        <source>грешка при читање или запишување на уредот</source>
        <translation>gabim gjatë leximit ose shkrimit në pajisje</translation>
    </message>
    <message>
        <source>нема таков уред или адреса</source>
        <translation>nuk ka pajisje ose adresë të tillë</translation>
    </message>
    <message>
        <source>нема таков уред</source>
        <translation>nuk ka pajisje të tillë</translation>
    </message>
    <message>
        <source>уредот не е сериска порта</source>
        <translation>pajisja nuk është portë serike</translation>
    </message>
    <message>
        <source>нема место на дискот</source>
        <translation>nuk ka hapësirë në disk</translation>
    </message>
    <message>
        <source>квотата на дискот е исполнета</source>
        <translation>kuota e diskut është plotësuar</translation>
    </message>
    <message>
        <source>дискот е само за читање</source>
        <translation>disku është vetëm për lexim</translation>
    </message>
    <message>
        <source>истече времето за чекање</source>
        <translation>skadoi koha e pritjes</translation>
    </message>
    <message>
        <source>уредот привремено не е достапен</source>
        <translation>pajisja përkohësisht nuk është e qasshme</translation>
    </message>
    <message>
        <source>веќе постои</source>
        <translation>ekziston tashmë</translation>
    </message>
    <message>
        <source>тоа е папка</source>
        <translation>është dosje</translation>
    </message>
    <message>
        <source>дел од патеката не е папка</source>
        <translation>një pjesë e shtegut nuk është dosje</translation>
    </message>
    <message>
        <source>премногу симболички врски</source>
        <translation>shumë lidhje simbolike</translation>
    </message>
    <message>
        <source>името е предолго</source>
        <translation>emri është shumë i gjatë</translation>
    </message>
    <message>
        <source>отворени се премногу датотеки</source>
        <translation>janë hapur shumë skedarë</translation>
    </message>
    <message>
        <source>нема доволно меморија</source>
        <translation>nuk ka memorie të mjaftueshme</translation>
    </message>
    <message>
        <source>неважечка вредност</source>
        <translation>vlerë e pavlefshme</translation>
    </message>
    <message>
        <source>прекинато</source>
        <translation>u ndërpre</translation>
    </message>
    <message>
        <source>оштетена порака</source>
        <translation>mesazh i dëmtuar</translation>
    </message>
    <message>
        <source>грешка во протоколот</source>
        <translation>gabim në protokoll</translation>
    </message>
    <message>
        <source>системска грешка %1</source>
        <translation>gabim sistemi %1</translation>
    </message>
    <message>
        <source>врската е одбиена</source>
        <translation>lidhja u refuzua</translation>
    </message>
    <message>
        <source>другата страна ја прекина врската</source>
        <translation>pala tjetër e ndërpreu lidhjen</translation>
    </message>
    <message>
        <source>мрежата не е достапна</source>
        <translation>rrjeti nuk është i qasshëm</translation>
    </message>
    <message>
        <source>серверот не е достапен</source>
        <translation>serveri nuk është i qasshëm</translation>
    </message>
    <message>
        <source>нема доволно мрежни ресурси</source>
        <translation>nuk ka burime të mjaftueshme rrjeti</translation>
    </message>
    <message>
        <source>датотеката е отворена во друга програма: затворете ја таму</source>
        <translation>skedari është i hapur në një program tjetër: mbylleni atje</translation>
    </message>
    <message>
        <source>старата датотека можеби веќе ја нема, а новата е цела покрај неа, со наставката .new: преименувајте ја во името на старата</source>
        <translation>skedari i vjetër mund të mos jetë më, kurse i riu është i plotë pranë tij, me mbaresën .new: riemërtojeni me emrin e të vjetrit</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>нема доволно меморија</source>
        <translation>nuk ka memorie të mjaftueshme</translation>
    </message>
    <message>
        <source>датотеката не може да се создаде</source>
        <translation>skedari nuk mund të krijohet</translation>
    </message>
    <message>
        <source>привремената датотека не може да се запише или прочита</source>
        <translation>skedari i përkohshëm nuk mund të shkruhet ose lexohet</translation>
    </message>
    <message>
        <source>датотеката не може да се запише до крај (дали има место на дискот?)</source>
        <translation>skedari nuk mund të shkruhet deri në fund (a ka hapësirë në disk?)</translation>
    </message>
    <message>
        <source>името на листот е подолго од 31 знак</source>
        <translation>emri i fletës është më i gjatë se 31 shenja</translation>
    </message>
    <message>
        <source>името на листот содржи знак што не смее (: \ / ? * [ ])</source>
        <translation>emri i fletës përmban shenjë që nuk lejohet (: \ / ? * [ ])</translation>
    </message>
    <message>
        <source>името на листот не смее да почнува или завршува со апостроф</source>
        <translation>emri i fletës nuk lejohet të fillojë ose mbarojë me apostrof</translation>
    </message>
    <message>
        <source>лист со тоа име веќе постои</source>
        <translation>fletë me atë emër ekziston tashmë</translation>
    </message>
    <message>
        <source>грешка %1 на библиотеката за табели</source>
        <translation>gabimi %1 i bibliotekës së tabelave</translation>
    </message>
    <message>
        <source>Работната книга „%1“ не може да се создаде во „%2“: %3</source>
        <translation>Libri i punës „%1“ nuk mund të krijohet në „%2“: %3</translation>
    </message>
    <message>
        <source>Листот не може да се вика „%1“: %2</source>
        <translation>Fleta nuk mund të quhet „%1“: %2</translation>
    </message>
    <message>
        <source>Нема отворена работна книга.</source>
        <translation>Nuk ka libër pune të hapur.</translation>
    </message>
    <message>
        <source>Колоните %1 до %2 не може да се рашират: %3</source>
        <translation>Kolonat %1 deri %2 nuk mund të zgjerohen: %3</translation>
    </message>
    <message>
        <source>Работната книга „%1“ не може да се создаде: нема доволно меморија.</source>
        <translation>Libri i punës „%1“ nuk mund të krijohet: nuk ka memorie të mjaftueshme.</translation>
    </message>
    <message>
        <source>Ќелијата (%1, %2) е надвор од листот.</source>
        <translation>Qeliza (%1, %2) është jashtë fletës.</translation>
    </message>
    <message>
        <source>Ќелијата (%1, %2) не може да се пополни: %3</source>
        <translation>Qeliza (%1, %2) nuk mund të plotësohet: %3</translation>
    </message>
    <message>
        <source>Работната книга „%1“ не може да се зачува: %2</source>
        <translation>Libri i punës „%1“ nuk mund të ruhet: %2</translation>
    </message>
    <message>
        <source>Во „%1“ веќе има %2 работни книги со името „%3“.</source>
        <translation>Në „%1“ ka tashmë %2 libra pune me emrin „%3“.</translation>
    </message>
    <message>
        <source>Графиконот во „%1“ не може да се создаде: %2</source>
        <translation>Grafiku në „%1“ nuk mund të krijohet: %2</translation>
    </message>
    <message>
        <source>нема доволно меморија.</source>
        <translation>nuk ka memorie të mjaftueshme.</translation>
    </message>
    <message>
        <source>Продажба по групи на ДДВ</source>
        <translation>Shitja sipas grupeve të TVSH-së</translation>
    </message>
    <message>
        <source>Датум</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Износ</source>
        <translation>Shuma</translation>
    </message>
    <message>
        <source>Група А</source>
        <translation>Grupi A</translation>
    </message>
    <message>
        <source>Група Б</source>
        <translation>Grupi B</translation>
    </message>
    <message>
        <source>Група В</source>
        <translation>Grupi C</translation>
    </message>
    <message>
        <source>Група Г</source>
        <translation>Grupi D</translation>
    </message>
</context>
</TS>
