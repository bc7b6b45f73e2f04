// Spreadsheets saved as "CSV (separated by semicolons)" by Excel in Western Europe:
// Windows-1252, whose signs (€ £ § « » ± × ÷ ¤ ¦ ° ª º ©) sit in passwords and must
// read back as written there, not as the letters other code pages put at those bytes
// (£ is Ł in Windows-1250). Also a Japanese sheet in EUC-JP and a Greek one in
// ISO-8859-7, as older Unix tools and web forms wrote them.
export default function write(add) {
  const sheet = (path, text, meta, encoding, eol = '\r\n') => add(`codepages/${path}`, text, meta, { encoding, eol });

  sheet('it-1252-banca-utenze.csv', `Servizio;Utente;Password;Sito;Note;PIN dispositivo
Intesa conto;ada.lovelace;Fibra€Veloce!;https://www.banca.example.it/;conto corrente n° 1000/4417;48213
Enel Energia;cliente 3021948;Luce°Gas±2024;https://www.energia.example.it/;bolletta bimestrale;
TIM Fibra;admin;Modem×Casa÷7;http://192.168.1.1/;router in salotto;
Acqua;ada.l@example.it;Acqua§Pulita©9;https://www.acqua.example.it/;contatore n° 88120;
`, {
    entries: 4,
    secrets: ['48213'],
    passwords: ['Fibra€Veloce!', 'Luce°Gas±2024', 'Modem×Casa÷7', 'Acqua§Pulita©9'],
    kept: ['conto corrente n° 1000/4417', 'contatore n° 88120'],
  }, 'CP1252');

  sheet('fr-1252-guillemets.csv', `Nom;Identifiant;Mot de passe;Site;Commentaire
Crédit Agricole;88120334;«Bœuf»Gras7;https://www.ca.example.fr/;agence Montréal ° 3
Free Box;freebox;Fée°Clochette±;http://mafreebox.example.fr/;
Impôts;1 86 04 75 116 042;Décl€ration§2024;https://www.impots.example.fr/;«urgent» avant mai
`, {
    entries: 3,
    passwords: ['«Bœuf»Gras7', 'Fée°Clochette±', 'Décl€ration§2024'],
    kept: ['«urgent» avant mai', '1 86 04 75 116 042'],
  }, 'CP1252');

  sheet('es-1252-ordinales.csv', `Sitio;Usuario;Contraseña;Web;Notas;PIN
Banco Santander;ada.lovelace;1ªVez-2ºPiso;https://www.banco.example.es/;cuenta nómina;6402
Iberdrola;cliente 77120;Luz¤Señal¦9;https://www.luz.example.es/;;
Correos;ada@example.es;Cigüeña©Azul°;https://www.correos.example.es/;3º izquierda;
`, {
    entries: 3,
    secrets: ['6402'],
    passwords: ['1ªVez-2ºPiso', 'Luz¤Señal¦9', 'Cigüeña©Azul°'],
    kept: ['3º izquierda', 'cuenta nómina'],
  }, 'CP1252');

  sheet('de-1252-zeichen.csv', `Titel;Benutzername;Passwort;Webseite;Notizen
Stadtwerke;Kd-Nr 220117;pa§word;https://portal.stadtwerke.example/;Zählerstand ± 5 kWh
Finanzamt ELSTER;ada.lovelace;Steuer×2÷3=Ö;https://www.elster.example/;Zertifikat im Ordner
Telekom;0301234567;Größe°Maß€;https://www.telekom.example/;
`, {
    entries: 3,
    passwords: ['pa§word', 'Steuer×2÷3=Ö', 'Größe°Maß€'],
    kept: ['Zählerstand ± 5 kWh', 'Kd-Nr 220117'],
  }, 'CP1252');

  sheet('en-1252-pound.csv', `Name,Username,Password,URL,Notes
Barclays,ada.lovelace,Pound£7,https://bank.example.co.uk/,current account
British Gas,ada@example.co.uk,Heat¤Meter¦4,https://www.gas.example.co.uk/,
Council Tax,ACC-88120,©ouncil£Tax±,https://www.council.example.gov.uk/,£1450 a year
`, {
    entries: 3,
    passwords: ['Pound£7', 'Heat¤Meter¦4', '©ouncil£Tax±'],
    kept: ['£1450 a year', 'ACC-88120'],
  }, 'CP1252');

  sheet('ja-eucjp.csv', `サイト名,ID,パスワード,URL,備考,暗証番号
三井住友銀行,ada0417,桜吹雪Sakura!7,https://bank.example.jp/,普通預金,6183
楽天市場,ada.lovelace@example.jp,梅干しUme#3,https://shop.example.jp/,ポイント多め,
`, {
    entries: 2,
    secrets: ['6183'],
    passwords: ['桜吹雪Sakura!7', '梅干しUme#3'],
    kept: ['ポイント多め'],
  }, 'EUC-JP', '\n');

  sheet('el-8859-7.csv', `Τίτλος;Όνομα χρήστη;Κωδικός;Ιστότοπος;Σημειώσεις;PIN
Εθνική Τράπεζα;ada.lovelace;Θάλασσα#Ζω7;https://www.bank.example.gr/;λογαριασμός ταμιευτηρίου;2290
ΔΕΗ;πελάτης 77120;Ήλιος-Φως!9;https://www.dei.example.gr/;;
`, {
    entries: 2,
    secrets: ['2290'],
    passwords: ['Θάλασσα#Ζω7', 'Ήλιος-Φως!9'],
    kept: ['λογαριασμός ταμιευτηρίου', 'πελάτης 77120'],
  }, 'ISO-8859-7');
}
