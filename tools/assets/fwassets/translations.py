"""The game's words in every language it speaks, in one table.

English is the base: its voice lines, texts and pictures live in assets/ as
they are.  Every other language overlays them from assets/lang/<code>/ under
the same file names (a voice file keeps its English line as its name).  To add
a language: add a row to LANGUAGES and a block to TABLE with the same keys,
then run `tools/assets/generate --only lang`; `tools/assets/check` says what
is missing.

Written for children of five to eight: short sentences, warm, the words a
grown-up would say beside them.

Each block:
  voice     English voice line (its file name without ".mp3") -> the line spoken
  texts     texts the game writes on screen -> that language's text
  pictures  words drawn into pictures -> that language's words
  stories   five (title, [pages]) in the order of Story.plist; a page is one
            paragraph, broken into lines by the generator to fit the page
  desktop   the desktop entry's and AppStream's fields
"""

# code, the language's own name, espeak-ng voice (the clearest of Debian's
# espeak-ng voices for it, with the same female variant as the English lines)
LANGUAGES = [
    ("en", "English", "en-us+f3"),
    ("de", "Deutsch", "de+f3"),
    ("fr", "Français", "fr-fr+f3"),
    ("es", "Español", "es+f3"),
    ("it", "Italiano", "it+f3"),
    ("pt", "Português", "pt-br+f3"),
    ("pl", "Polski", "pl+f3"),
    ("ru", "Русский", "ru+f3"),
]

# Names and brands that stay as they are in every language.
KEEP = {"Frostwick", "Oaty"}

# The screens' own words; the last six are the desktop's grown-up card and its saved-photo card
# ("%s": the pictures folder).
ENGLISH_TEXTS = ["Tap To Add Text", "Type Name", "Ask a grown-up", "This button opens a web page.",
                 "Grown-ups: press and hold for 3 seconds.", "Hold", "Back", "Saved to %s"]

TABLE = {
    "de": {
        "voice": {
            "1 Drop butter into the bowl": "Gib die Butter in die Schüssel.",
            "2 Add some flour": "Jetzt kommt Mehl dazu.",
            "3 Now, mix the batter": "Und jetzt den Teig verrühren.",
            "4 Put some eggs into the bowl": "Gib ein paar Eier in die Schüssel.",
            "5 Put the plate into the oven": "Schieb das Blech in den Ofen.",
            "1 Remove the mess using broomstick": "Feg die Unordnung mit dem Besen weg.",
            "2 Wipe the dust from the floor": "Wisch den Staub vom Boden.",
            "3 Remove the snow": "Mach den Schnee weg.",
            "4 Collect the laundry and put them into the basket": "Sammle die Wäsche und leg sie in den Korb.",
            "5 Put the trash into the trash can": "Wirf den Müll in den Mülleimer.",
            "1 Let us design a postcard and send it to Santa":
                "Lass uns eine Karte basteln und sie dem Weihnachtsmann schicken.",
            "Drop the required ingredients into the basket": "Leg die Zutaten von der Liste in den Korb.",
            "Let us buy ingredients for baking cookies": "Wir kaufen ein, was wir zum Plätzchenbacken brauchen.",
            "Let us decorate the Christmas tree": "Komm, wir schmücken den Weihnachtsbaum.",
            "Let us decorate the crystal ball": "Komm, wir schmücken die Schneekugel.",
            "Looks good!": "Sieht gut aus!",
            "Oops! the house is a mess! Let us clean the room":
                "Hoppla, ist das eine Unordnung! Komm, wir räumen auf.",
            "Press retry button to get more gifts": "Drück auf Nochmal, dann kommen mehr Geschenke.",
            "Tap on the gift to unwrap it": "Tippe auf das Geschenk und pack es aus.",
            "Tap on the gift": "Tippe auf das Geschenk.",
            "Tap on the socks to change patterns": "Tippe auf die Socken für ein neues Muster.",
            "Wow! Looks Nice!": "Toll! Wie schön!",
            "santa-ho-ho-ho": "Ho! ho! ho! Frohe Weihnachten!",
        },
        "texts": {"Tap To Add Text": "Hier tippen", "Type Name": "Dein Name", "Ask a grown-up": "Frag einen Erwachsenen", "This button opens a web page.": "Dieser Knopf öffnet eine Webseite.", "Grown-ups: press and hold for 3 seconds.": "Erwachsene: 3 Sekunden lang gedrückt halten.", "Hold": "Halten", "Back": "Zurück", "Saved to %s": "Gespeichert in %s"},
        "pictures": {
            "Christmas Fun": "Weihnachtsspaß", "Loading": "Lädt …", "SHOP": "LADEN",
            "Frostwick Market": "Frostwick-Markt", "Welcome!": "Willkommen!", "Shopping List": "Einkaufsliste",
            "Vanilla": "Vanille", "VANILLA": "VANILLE", "FLOUR": "MEHL", "SUGAR": "ZUCKER",
            "BROWN SUGAR": "BRAUNER ZUCKER", "CHOCO": "SCHOKO", "CHOCO CHIPS": "SCHOKOSTÜCKE", "SODA": "NATRON",
            "BUTTER": "BUTTER", "DEC": "DEZ", "Abc": "Abc",
            "Flour": "Mehl", "Sugar": "Zucker", "Choco chips": "Schokostücke", "Baking soda": "Natron",
            "Butter": "Butter", "Eggs": "Eier",
            "Merry Christmas": "Frohe Weihnachten", "Dear Santa": "Lieber Nikolaus",
            "Happy Holidays": "Schöne Feiertage", "Ho Ho Ho!": "Ho Ho Ho!", "Season's Greetings": "Frohes Fest",
            "Joy to All": "Freude für alle", "Let it Snow": "Schnee, komm!", "Love & Joy": "Liebe & Freude",
            "Happy New Year": "Gutes neues Jahr",
            "Name": "Name", "Message": "Nachricht",
            "A short break\u2026": "Kurze Pause \u2026", "then your surprise opens": "dann kommt deine Überraschung",
            "back to the game in a moment": "gleich geht das Spiel weiter",
        },
        "stories": [
            ("Pips Schnee", [
                "Pip, der kleine Pinguin, wachte früh auf. Der Himmel war voller Flocken!",
                "Er lief hinaus und machte den Schnabel auf. Eine Flocke fiel darauf. Kalt!",
                "Pip rollte eine Kugel und noch eine. Bald stand da ein Schneemann.",
                "Er bekam einen Schal und eine Möhrennase. Der Schneemann sah froh aus.",
                "Pip drückte seinen neuen Freund und rief: \u201eFrohe Weihnachten!\u201c",
            ]),
            ("Der Fäustling", [
                "Mia verlor ihren roten Fäustling im Schnee. Sie suchte und suchte.",
                "Da kam ein kleiner Fuchs. Der Fäustling saß auf seiner Nase! So war ihm warm.",
                "Mia lachte. Zu Weihnachten strickte sie dem Fuchs eigene Fäustlinge.",
            ]),
            ("Müdes Rentier", [
                "Dasher war am Heiligabend so müde. Er gähnte und gähnte.",
                "Die Wichtel brachten ihm warmen Kakao und eine große, weiche Decke.",
                "Bald war Dasher wieder stark. Mit dem Weihnachtsmann flog er in den Sternenhimmel!",
            ]),
            ("Der Stern", [
                "Leo wollte den Stern auf den Baum setzen. Aber er war zu klein.",
                "Opa hob ihn hoch, höher, am allerhöchsten!",
                "Leo setzte den Stern auf. Er funkelte so hell, dass das ganze Zimmer lachte.",
            ]),
            ("Plätzchen", [
                "Emma und Sam backten Plätzchen. Sie rührten Butter, Zucker und Mehl.",
                "Sie stachen Sterne, Bäume und Herzen aus und schoben sie in den Ofen.",
                "Ding! Die Plätzchen waren goldbraun. Die Küche duftete so süß.",
                "Sie stellten einen Teller an den Kamin, mit Milch und einem Brief.",
                "Am Morgen waren nur noch Krümel da. \u201eDanke!\u201c",
            ]),
        ],
        "desktop": {
            "GenericName": "Weihnachtliches Spiel", "summary": "Weihnachtsspiele für Kinder",
            "Comment": "Plätzchen backen, einen Schneemann anziehen, den Baum schmücken und mehr Weihnachtsspaß",
            "description": "Frostwick ist ein Weihnachtsspiel für kleine Kinder: Auf einer verschneiten Karte "
                           "warten zehn Spiele, vom Plätzchenbacken bis zur Karte an den Weihnachtsmann.",
            "activities": ["Zutaten einkaufen und Plätzchen backen", "das Haus aufräumen", "einen Schneemann anziehen und den Weihnachtsbaum schmücken", "Geschenke aus einem Flugzeug fangen und ein Geschenk auspacken", "eine Schneekugel gestalten und Socken verzieren", "ein Geschichtenbuch lesen und dem Weihnachtsmann eine Karte schreiben"],
            "privacy": "Mit der Kamera lässt sich ein Foto jeder Szene im Bilderordner speichern. Das Spiel läuft ohne Internet; es sammelt nichts und hat keine Käufe.",
        },
    },
    "fr": {
        "voice": {
            "1 Drop butter into the bowl": "Mets le beurre dans le bol.",
            "2 Add some flour": "Ajoute un peu de farine.",
            "3 Now, mix the batter": "Maintenant, mélange la pâte.",
            "4 Put some eggs into the bowl": "Mets des œufs dans le bol.",
            "5 Put the plate into the oven": "Mets la plaque dans le four.",
            "1 Remove the mess using broomstick": "Balaie le désordre avec le balai.",
            "2 Wipe the dust from the floor": "Essuie la poussière par terre.",
            "3 Remove the snow": "Enlève la neige.",
            "4 Collect the laundry and put them into the basket": "Ramasse le linge et mets-le dans le panier.",
            "5 Put the trash into the trash can": "Jette les déchets dans la poubelle.",
            "1 Let us design a postcard and send it to Santa":
                "Faisons une jolie carte pour l'envoyer au Père Noël.",
            "Drop the required ingredients into the basket": "Mets les ingrédients de la liste dans le panier.",
            "Let us buy ingredients for baking cookies": "Allons acheter de quoi faire des biscuits.",
            "Let us decorate the Christmas tree": "Décorons le sapin de Noël.",
            "Let us decorate the crystal ball": "Décorons la boule à neige.",
            "Looks good!": "C'est très bien !",
            "Oops! the house is a mess! Let us clean the room":
                "Oh là là, quel désordre ! Rangeons la chambre.",
            "Press retry button to get more gifts": "Appuie sur Rejouer pour avoir plus de cadeaux.",
            "Tap on the gift to unwrap it": "Touche le cadeau pour l'ouvrir.",
            "Tap on the gift": "Touche le cadeau.",
            "Tap on the socks to change patterns": "Touche les chaussettes pour changer les motifs.",
            "Wow! Looks Nice!": "Ouah ! C'est joli !",
            "santa-ho-ho-ho": "Ho ! ho ! ho ! Joyeux Noël !",
        },
        "texts": {"Tap To Add Text": "Touche pour écrire", "Type Name": "Ton prénom", "Ask a grown-up": "Demande à un adulte", "This button opens a web page.": "Ce bouton ouvre une page web.", "Grown-ups: press and hold for 3 seconds.": "Adultes : appuyez 3 secondes sans lâcher.", "Hold": "Maintenir", "Back": "Retour", "Saved to %s": "Enregistrée dans %s"},
        "pictures": {
            "Christmas Fun": "Fête de Noël", "Loading": "Chargement", "SHOP": "ÉPICERIE",
            "Frostwick Market": "Marché de Frostwick", "Welcome!": "Bienvenue !", "Shopping List": "Liste de courses",
            "Vanilla": "Vanille", "VANILLA": "VANILLE", "FLOUR": "FARINE", "SUGAR": "SUCRE",
            "BROWN SUGAR": "SUCRE ROUX", "CHOCO": "CHOCO", "CHOCO CHIPS": "PÉPITES CHOCO", "SODA": "LEVURE",
            "BUTTER": "BEURRE", "DEC": "DÉC", "Abc": "Abc",
            "Flour": "Farine", "Sugar": "Sucre", "Choco chips": "Pépites choco", "Baking soda": "Levure",
            "Butter": "Beurre", "Eggs": "Œufs",
            "Merry Christmas": "Joyeux Noël", "Dear Santa": "Cher Père Noël",
            "Happy Holidays": "Bonnes fêtes", "Ho Ho Ho!": "Ho Ho Ho !", "Season's Greetings": "Meilleurs vœux",
            "Joy to All": "Joie à tous", "Let it Snow": "Vive la neige", "Love & Joy": "Amour & joie",
            "Happy New Year": "Bonne année",
            "Name": "Prénom", "Message": "Message",
            "A short break\u2026": "Une petite pause\u2026", "then your surprise opens": "puis ta surprise s'ouvre",
            "back to the game in a moment": "on rejoue dans un instant",
        },
        "stories": [
            ("La neige de Pip", [
                "Pip le pingouin s'est réveillé tôt. Le ciel était plein de flocons !",
                "Il a couru dehors, le bec ouvert. Un flocon est tombé sur sa langue. Froid !",
                "Pip a roulé une boule, puis une autre. Bientôt, il avait un bonhomme de neige.",
                "Il lui a mis une écharpe et un nez en carotte. Le bonhomme avait l'air ravi.",
                "Pip a serré son nouvel ami et a dit : « Joyeux Noël ! »",
            ]),
            ("La moufle perdue", [
                "Mia a perdu sa moufle rouge dans la neige. Elle l'a cherchée partout.",
                "Un petit renard est passé. La moufle était sur son nez ! Elle lui tenait chaud.",
                "Mia a ri. Pour Noël, elle a tricoté des moufles rien que pour le renard.",
            ]),
            ("Le renne endormi", [
                "La veille de Noël, Dasher avait si sommeil. Il bâillait et bâillait.",
                "Les lutins lui ont apporté un bon chocolat chaud et une grande couverture douce.",
                "Dasher s'est senti fort. Il s'est envolé avec le Père Noël dans le ciel étoilé !",
            ]),
            ("L'étoile du sapin", [
                "Leo voulait mettre l'étoile en haut du sapin, mais il était trop petit.",
                "Papi l'a soulevé haut, plus haut, tout en haut !",
                "Leo a posé l'étoile. Elle brillait si fort que toute la pièce souriait.",
            ]),
            ("Les biscuits", [
                "Emma et Sam ont fait des biscuits. Ils ont mélangé beurre, sucre et farine.",
                "Ils ont découpé des étoiles, des sapins et des cœurs, puis hop, au four !",
                "Ding ! Les biscuits étaient dorés. La cuisine sentait si bon.",
                "Ils ont posé une assiette près de la cheminée, avec du lait et un mot.",
                "Le matin, il ne restait que des miettes. « Merci ! »",
            ]),
        ],
        "desktop": {
            "GenericName": "Jeu de Noël", "summary": "Des activités de Noël pour les enfants",
            "Comment": "Faire des biscuits, habiller un bonhomme de neige, décorer le sapin et plus encore",
            "description": "Frostwick est un jeu de Noël pour les jeunes enfants : une carte enneigée mène à "
                           "dix activités, des biscuits à la carte pour le Père Noël.",
            "activities": ["faire les courses et cuire des biscuits", "ranger la maison", "habiller un bonhomme de neige et décorer le sapin", "attraper des cadeaux lâchés par un avion et ouvrir un cadeau", "composer une boule à neige et décorer des chaussettes", "lire un livre d'histoires et écrire une carte au Père Noël"],
            "privacy": "Un bouton appareil photo enregistre une photo de chaque scène dans le dossier Images. Le jeu fonctionne hors ligne ; rien n'est collecté et il n'y a aucun achat.",
        },
    },
    "es": {
        "voice": {
            "1 Drop butter into the bowl": "Echa la mantequilla en el bol.",
            "2 Add some flour": "Añade un poco de harina.",
            "3 Now, mix the batter": "Ahora, mezcla la masa.",
            "4 Put some eggs into the bowl": "Pon unos huevos en el bol.",
            "5 Put the plate into the oven": "Mete la bandeja en el horno.",
            "1 Remove the mess using broomstick": "Barre el desorden con la escoba.",
            "2 Wipe the dust from the floor": "Limpia el polvo del suelo.",
            "3 Remove the snow": "Quita la nieve.",
            "4 Collect the laundry and put them into the basket": "Recoge la ropa y ponla en la cesta.",
            "5 Put the trash into the trash can": "Tira la basura a la papelera.",
            "1 Let us design a postcard and send it to Santa":
                "Vamos a hacer una postal para enviarla a Papá Noel.",
            "Drop the required ingredients into the basket": "Pon en la cesta los ingredientes de la lista.",
            "Let us buy ingredients for baking cookies": "Vamos a comprar lo que necesitamos para hacer galletas.",
            "Let us decorate the Christmas tree": "Vamos a decorar el árbol de Navidad.",
            "Let us decorate the crystal ball": "Vamos a decorar la bola de nieve.",
            "Looks good!": "¡Qué bien!",
            "Oops! the house is a mess! Let us clean the room":
                "¡Uy, qué desorden! Vamos a ordenar la habitación.",
            "Press retry button to get more gifts": "Pulsa Otra vez para tener más regalos.",
            "Tap on the gift to unwrap it": "Toca el regalo para abrirlo.",
            "Tap on the gift": "Toca el regalo.",
            "Tap on the socks to change patterns": "Toca los calcetines para cambiar el dibujo.",
            "Wow! Looks Nice!": "¡Hala! ¡Qué bonito!",
            "santa-ho-ho-ho": "¡Jo, jo, jo! ¡Feliz Navidad!",
        },
        "texts": {"Tap To Add Text": "Toca para escribir", "Type Name": "Tu nombre", "Ask a grown-up": "Pregunta a un adulto", "This button opens a web page.": "Este botón abre una página web.", "Grown-ups: press and hold for 3 seconds.": "Adultos: mantengan pulsado 3 segundos.", "Hold": "Mantener", "Back": "Volver", "Saved to %s": "Guardada en %s"},
        "pictures": {
            "Christmas Fun": "Fiesta de Navidad", "Loading": "Cargando", "SHOP": "TIENDA",
            "Frostwick Market": "Mercado Frostwick", "Welcome!": "¡Bienvenidos!", "Shopping List": "Lista de compra",
            "Vanilla": "Vainilla", "VANILLA": "VAINILLA", "FLOUR": "HARINA", "SUGAR": "AZÚCAR",
            "BROWN SUGAR": "AZÚCAR MORENO", "CHOCO": "CHOCO", "CHOCO CHIPS": "PEPITAS CHOCO",
            "SODA": "LEVADURA", "BUTTER": "MANTEQUILLA", "DEC": "DIC", "Abc": "Abc",
            "Flour": "Harina", "Sugar": "Azúcar", "Choco chips": "Pepitas de choco", "Baking soda": "Levadura",
            "Butter": "Mantequilla", "Eggs": "Huevos",
            "Merry Christmas": "Feliz Navidad", "Dear Santa": "Querido Papá Noel",
            "Happy Holidays": "Felices fiestas", "Ho Ho Ho!": "¡Jo Jo Jo!", "Season's Greetings": "Felices fiestas",
            "Joy to All": "Alegría para todos", "Let it Snow": "¡Que nieve!", "Love & Joy": "Amor y alegría",
            "Happy New Year": "Feliz Año Nuevo",
            "Name": "Nombre", "Message": "Mensaje",
            "A short break\u2026": "Una pausa corta\u2026", "then your surprise opens": "y luego llega tu sorpresa",
            "back to the game in a moment": "enseguida volvemos al juego",
        },
        "stories": [
            ("La nieve de Pip", [
                "Pip el pingüino se despertó temprano. ¡El cielo estaba lleno de copos!",
                "Salió corriendo y abrió el pico. Un copo cayó en su lengua. ¡Qué frío!",
                "Pip hizo rodar una bola y luego otra. Pronto tenía un muñeco de nieve.",
                "Le puso una bufanda y una nariz de zanahoria. ¡Qué contento se veía!",
                "Pip abrazó a su nuevo amigo y dijo: «¡Feliz Navidad!»",
            ]),
            ("La manopla", [
                "Mía perdió su manopla roja en la nieve. La buscó y la buscó.",
                "Llegó un zorrito. ¡Tenía la manopla en la nariz! Así estaba calentito.",
                "Mía se rio. Por Navidad, le tejió al zorro sus propias manoplas.",
            ]),
            ("El reno dormilón", [
                "En Nochebuena, Dasher tenía mucho sueño. Bostezaba sin parar.",
                "Los duendes le trajeron cacao caliente y una manta grande y suave.",
                "Dasher se sintió fuerte otra vez. ¡Voló con Papá Noel por el cielo estrellado!",
            ]),
            ("La estrella", [
                "Leo quería poner la estrella en el árbol, pero era demasiado pequeño.",
                "El abuelo lo levantó alto, más alto, ¡altísimo!",
                "Leo puso la estrella. Brillaba tanto que toda la sala sonreía.",
            ]),
            ("Las galletas", [
                "Emma y Sam hicieron galletas. Mezclaron mantequilla, azúcar y harina.",
                "Cortaron estrellas, árboles y corazones, y al horno calentito.",
                "¡Ding! Las galletas estaban doradas. La cocina olía muy rico.",
                "Dejaron un plato junto a la chimenea, con leche y una nota.",
                "Por la mañana solo quedaban migas. «¡Gracias!»",
            ]),
        ],
        "desktop": {
            "GenericName": "Juego de Navidad", "summary": "Actividades de Navidad para niños",
            "Comment": "Haz galletas, viste a un muñeco de nieve, decora el árbol y mucho más",
            "description": "Frostwick es un juego de Navidad para niños pequeños: un mapa nevado lleva a diez "
                           "actividades, de las galletas a la postal para Papá Noel.",
            "activities": ["comprar los ingredientes y hacer galletas", "ordenar la casa", "vestir a un muñeco de nieve y decorar el árbol de Navidad", "atrapar regalos que caen de un avión y abrir un regalo", "crear una bola de nieve y decorar calcetines", "leer un libro de cuentos y escribir una postal a Papá Noel"],
            "privacy": "Un botón de cámara guarda una foto de cualquier escena en la carpeta de imágenes. El juego funciona sin conexión; no recoge datos y no tiene compras.",
        },
    },
    "it": {
        "voice": {
            "1 Drop butter into the bowl": "Metti il burro nella ciotola.",
            "2 Add some flour": "Aggiungi un po' di farina.",
            "3 Now, mix the batter": "Adesso mescola l'impasto.",
            "4 Put some eggs into the bowl": "Metti qualche uovo nella ciotola.",
            "5 Put the plate into the oven": "Metti la teglia nel forno.",
            "1 Remove the mess using broomstick": "Spazza via il disordine con la scopa.",
            "2 Wipe the dust from the floor": "Pulisci la polvere dal pavimento.",
            "3 Remove the snow": "Togli la neve.",
            "4 Collect the laundry and put them into the basket": "Raccogli i panni e mettili nel cesto.",
            "5 Put the trash into the trash can": "Butta la spazzatura nel cestino.",
            "1 Let us design a postcard and send it to Santa":
                "Facciamo una cartolina da mandare a Babbo Natale.",
            "Drop the required ingredients into the basket": "Metti nel cesto gli ingredienti della lista.",
            "Let us buy ingredients for baking cookies": "Compriamo quello che serve per fare i biscotti.",
            "Let us decorate the Christmas tree": "Decoriamo l'albero di Natale.",
            "Let us decorate the crystal ball": "Decoriamo la palla di neve.",
            "Looks good!": "Che bello!",
            "Oops! the house is a mess! Let us clean the room":
                "Ops, che disordine! Mettiamo in ordine la stanza.",
            "Press retry button to get more gifts": "Premi Ancora per avere altri regali.",
            "Tap on the gift to unwrap it": "Tocca il regalo per scartarlo.",
            "Tap on the gift": "Tocca il regalo.",
            "Tap on the socks to change patterns": "Tocca le calze per cambiare disegno.",
            "Wow! Looks Nice!": "Evviva! Che bello!",
            "santa-ho-ho-ho": "Oh! oh! oh! Buon Natale!",
        },
        "texts": {"Tap To Add Text": "Tocca per scrivere", "Type Name": "Il tuo nome", "Ask a grown-up": "Chiedi a un adulto", "This button opens a web page.": "Questo pulsante apre una pagina web.", "Grown-ups: press and hold for 3 seconds.": "Adulti: tenete premuto per 3 secondi.", "Hold": "Tieni premuto", "Back": "Indietro", "Saved to %s": "Salvata in %s"},
        "pictures": {
            "Christmas Fun": "Festa di Natale", "Loading": "Carico…", "SHOP": "NEGOZIO",
            "Frostwick Market": "Mercato Frostwick", "Welcome!": "Benvenuti!", "Shopping List": "Lista della spesa",
            "Vanilla": "Vaniglia", "VANILLA": "VANIGLIA", "FLOUR": "FARINA", "SUGAR": "ZUCCHERO",
            "BROWN SUGAR": "ZUCCHERO DI CANNA", "CHOCO": "CIOCCO", "CHOCO CHIPS": "GOCCE CIOCCO",
            "SODA": "LIEVITO", "BUTTER": "BURRO", "DEC": "DIC", "Abc": "Abc",
            "Flour": "Farina", "Sugar": "Zucchero", "Choco chips": "Gocce di ciocco", "Baking soda": "Lievito",
            "Butter": "Burro", "Eggs": "Uova",
            "Merry Christmas": "Buon Natale", "Dear Santa": "Caro Babbo Natale",
            "Happy Holidays": "Buone feste", "Ho Ho Ho!": "Oh Oh Oh!", "Season's Greetings": "Tanti auguri",
            "Joy to All": "Gioia a tutti", "Let it Snow": "Neve, vieni!", "Love & Joy": "Amore e gioia",
            "Happy New Year": "Buon anno",
            "Name": "Nome", "Message": "Messaggio",
            "A short break\u2026": "Una breve pausa\u2026", "then your surprise opens": "poi arriva la sorpresa",
            "back to the game in a moment": "tra un attimo si gioca",
        },
        "stories": [
            ("La neve di Pip", [
                "Pip il pinguino si svegliò presto. Il cielo era pieno di fiocchi!",
                "Corse fuori e aprì il becco. Un fiocco gli cadde sulla lingua. Freddo!",
                "Pip rotolò una palla, poi un'altra. Presto fece un bel pupazzo di neve.",
                "Gli diede una sciarpa e un naso di carota. Il pupazzo sembrava felice.",
                "Pip abbracciò il suo nuovo amico e disse: \u00abBuon Natale!\u00bb",
            ]),
            ("La muffola", [
                "Mia perse la sua muffola rossa nella neve. La cercò dappertutto.",
                "Arrivò una piccola volpe. La muffola era sul suo naso! Così stava al caldo.",
                "Mia rise. Per Natale fece a maglia due muffole tutte per la volpe.",
            ]),
            ("La renna stanca", [
                "La vigilia di Natale Dasher aveva tanto sonno. Sbadigliava e sbadigliava.",
                "Gli elfi gli portarono una cioccolata calda e una coperta grande e morbida.",
                "Dasher tornò forte. Volò con Babbo Natale nel cielo pieno di stelle!",
            ]),
            ("La stella", [
                "Leo voleva mettere la stella in cima all'albero, ma era troppo piccolo.",
                "Il nonno lo sollevò in alto, più in alto, altissimo!",
                "Leo mise la stella. Brillava così tanto che tutta la stanza sorrideva.",
            ]),
            ("I biscotti", [
                "Emma e Sam fecero i biscotti. Mescolarono burro, zucchero e farina.",
                "Tagliarono stelle, alberi e cuori, e poi li misero nel forno caldo.",
                "Din! I biscotti erano dorati. La cucina aveva un profumo dolce.",
                "Lasciarono un piatto vicino al camino, con latte e un bigliettino.",
                "Al mattino c'erano solo briciole. \u00abGrazie!\u00bb",
            ]),
        ],
        "desktop": {
            "GenericName": "Gioco di Natale", "summary": "Attività di Natale per bambini",
            "Comment": "Fai i biscotti, vesti un pupazzo di neve, decora l'albero e tanto altro",
            "description": "Frostwick è un gioco di Natale per bambini piccoli: una mappa innevata porta a "
                           "dieci attività, dai biscotti alla cartolina per Babbo Natale.",
            "activities": ["fare la spesa e preparare i biscotti", "mettere in ordine la casa", "vestire un pupazzo di neve e decorare l'albero di Natale", "prendere i regali lanciati da un aereo e scartare un regalo", "comporre una palla di neve e decorare le calze", "leggere un libro di storie e scrivere una cartolina a Babbo Natale"],
            "privacy": "Un pulsante fotocamera salva una foto di ogni scena nella cartella Immagini. Il gioco funziona offline; non raccoglie nulla e non ha acquisti.",
        },
    },
    "pt": {
        "voice": {
            "1 Drop butter into the bowl": "Coloque a manteiga na tigela.",
            "2 Add some flour": "Agora, um pouco de farinha.",
            "3 Now, mix the batter": "Agora, misture a massa.",
            "4 Put some eggs into the bowl": "Coloque uns ovos na tigela.",
            "5 Put the plate into the oven": "Coloque a forma no forno.",
            "1 Remove the mess using broomstick": "Varra a bagunça com a vassoura.",
            "2 Wipe the dust from the floor": "Limpe a poeira do chão.",
            "3 Remove the snow": "Tire a neve.",
            "4 Collect the laundry and put them into the basket": "Junte as roupas e coloque no cesto.",
            "5 Put the trash into the trash can": "Jogue o lixo na lixeira.",
            "1 Let us design a postcard and send it to Santa":
                "Vamos fazer um cartão e mandar para o Papai Noel.",
            "Drop the required ingredients into the basket": "Coloque no cesto os ingredientes da lista.",
            "Let us buy ingredients for baking cookies": "Vamos comprar o que precisamos para fazer biscoitos.",
            "Let us decorate the Christmas tree": "Vamos enfeitar a árvore de Natal.",
            "Let us decorate the crystal ball": "Vamos enfeitar o globo de neve.",
            "Looks good!": "Ficou bom!",
            "Oops! the house is a mess! Let us clean the room":
                "Opa, que bagunça! Vamos arrumar o quarto.",
            "Press retry button to get more gifts": "Aperte De novo para ganhar mais presentes.",
            "Tap on the gift to unwrap it": "Toque no presente para abrir.",
            "Tap on the gift": "Toque no presente.",
            "Tap on the socks to change patterns": "Toque nas meias para mudar o desenho.",
            "Wow! Looks Nice!": "Uau! Que lindo!",
            "santa-ho-ho-ho": "Ho! ho! ho! Feliz Natal!",
        },
        "texts": {"Tap To Add Text": "Toque aqui", "Type Name": "Seu nome", "Ask a grown-up": "Peça a um adulto", "This button opens a web page.": "Este botão abre uma página da web.", "Grown-ups: press and hold for 3 seconds.": "Adultos: segurem por 3 segundos.", "Hold": "Segure", "Back": "Voltar", "Saved to %s": "Salva em %s"},
        "pictures": {
            "Christmas Fun": "Festa de Natal", "Loading": "Carregando", "SHOP": "LOJA",
            "Frostwick Market": "Mercado Frostwick", "Welcome!": "Bem-vindos!", "Shopping List": "Lista de compras",
            "Vanilla": "Baunilha", "VANILLA": "BAUNILHA", "FLOUR": "FARINHA", "SUGAR": "AÇÚCAR",
            "BROWN SUGAR": "AÇÚCAR MASCAVO", "CHOCO": "CHOCO", "CHOCO CHIPS": "GOTAS CHOCO",
            "SODA": "FERMENTO", "BUTTER": "MANTEIGA", "DEC": "DEZ", "Abc": "Abc",
            "Flour": "Farinha", "Sugar": "Açúcar", "Choco chips": "Gotas de choco", "Baking soda": "Fermento",
            "Butter": "Manteiga", "Eggs": "Ovos",
            "Merry Christmas": "Feliz Natal", "Dear Santa": "Querido Papai Noel",
            "Happy Holidays": "Boas festas", "Ho Ho Ho!": "Ho Ho Ho!", "Season's Greetings": "Boas festas",
            "Joy to All": "Alegria a todos", "Let it Snow": "Que neve!", "Love & Joy": "Amor e alegria",
            "Happy New Year": "Feliz Ano Novo",
            "Name": "Nome", "Message": "Mensagem",
            "A short break\u2026": "Uma pausinha\u2026", "then your surprise opens": "e depois vem a surpresa",
            "back to the game in a moment": "já já voltamos ao jogo",
        },
        "stories": [
            ("A neve de Pip", [
                "Pip, o pinguim, acordou cedo. O céu estava cheio de flocos de neve!",
                "Ele correu lá fora e abriu o bico. Um floco caiu na língua. Que frio!",
                "Pip rolou uma bola, depois outra. Logo fez um boneco de neve.",
                "Deu a ele um cachecol e um nariz de cenoura. O boneco ficou feliz.",
                "Pip abraçou o novo amigo e disse: \u201cFeliz Natal!\u201d",
            ]),
            ("A luva perdida", [
                "Mia perdeu sua luva vermelha na neve. Procurou e procurou.",
                "Chegou uma raposinha. A luva estava no nariz dela! Assim ficava quentinha.",
                "Mia riu. No Natal, ela tricotou luvas só para a raposa.",
            ]),
            ("A rena sonolenta", [
                "Na véspera de Natal, Dasher estava com muito sono. Bocejava sem parar.",
                "Os duendes trouxeram chocolate quente e um cobertor grande e macio.",
                "Dasher ficou forte de novo. Voou com o Papai Noel pelo céu estrelado!",
            ]),
            ("A estrela", [
                "Leo queria pôr a estrela no alto da árvore, mas era pequeno demais.",
                "O vovô o levantou alto, mais alto, altíssimo!",
                "Leo pôs a estrela. Ela brilhou tanto que a sala toda sorriu.",
            ]),
            ("Os biscoitos", [
                "Emma e Sam fizeram biscoitos. Misturaram manteiga, açúcar e farinha.",
                "Cortaram estrelas, árvores e corações e puseram no forno quente.",
                "Plim! Os biscoitos ficaram dourados. A cozinha tinha um cheiro doce.",
                "Deixaram um prato perto da lareira, com leite e um bilhete.",
                "De manhã, só havia migalhas. \u201cObrigado!\u201d",
            ]),
        ],
        "desktop": {
            "GenericName": "Jogo de Natal", "summary": "Atividades de Natal para crianças",
            "Comment": "Faça biscoitos, vista um boneco de neve, enfeite a árvore e muito mais",
            "description": "Frostwick é um jogo de Natal para crianças pequenas: um mapa com neve leva a dez "
                           "atividades, dos biscoitos ao cartão para o Papai Noel.",
            "activities": ["fazer compras e assar biscoitos", "arrumar a casa", "vestir um boneco de neve e enfeitar a árvore de Natal", "pegar presentes jogados de um avião e abrir um presente", "montar um globo de neve e decorar meias", "ler um livro de histórias e escrever um cartão para o Papai Noel"],
            "privacy": "Um botão de câmera salva uma foto de qualquer cena na pasta de imagens. O jogo funciona sem internet; nada é coletado e não há compras.",
        },
    },
    "pl": {
        "voice": {
            "1 Drop butter into the bowl": "Włóż masło do miski.",
            "2 Add some flour": "Dosyp trochę mąki.",
            "3 Now, mix the batter": "Teraz wymieszaj ciasto.",
            "4 Put some eggs into the bowl": "Wbij jajka do miski.",
            "5 Put the plate into the oven": "Wstaw blachę do piekarnika.",
            "1 Remove the mess using broomstick": "Zamieć bałagan miotłą.",
            "2 Wipe the dust from the floor": "Zetrzyj kurz z podłogi.",
            "3 Remove the snow": "Usuń śnieg.",
            "4 Collect the laundry and put them into the basket": "Zbierz pranie i włóż je do kosza.",
            "5 Put the trash into the trash can": "Wyrzuć śmieci do kosza.",
            "1 Let us design a postcard and send it to Santa":
                "Zróbmy kartkę i wyślijmy ją do Świętego Mikołaja.",
            "Drop the required ingredients into the basket": "Włóż do koszyka rzeczy z listy.",
            "Let us buy ingredients for baking cookies": "Kupmy wszystko, co trzeba do pieczenia ciasteczek.",
            "Let us decorate the Christmas tree": "Ubierzmy choinkę.",
            "Let us decorate the crystal ball": "Ozdóbmy śnieżną kulę.",
            "Looks good!": "Ładnie!",
            "Oops! the house is a mess! Let us clean the room":
                "Ojej, co za bałagan! Posprzątajmy pokój.",
            "Press retry button to get more gifts": "Naciśnij Jeszcze raz, a będzie więcej prezentów.",
            "Tap on the gift to unwrap it": "Dotknij prezentu, żeby go rozpakować.",
            "Tap on the gift": "Dotknij prezentu.",
            "Tap on the socks to change patterns": "Dotknij skarpetek, żeby zmienić wzór.",
            "Wow! Looks Nice!": "Super! Jak pięknie!",
            "santa-ho-ho-ho": "Ho! ho! ho! Wesołych Świąt!",
        },
        "texts": {"Tap To Add Text": "Dotknij, by pisać", "Type Name": "Twoje imię", "Ask a grown-up": "Zapytaj dorosłego", "This button opens a web page.": "Ten przycisk otwiera stronę internetową.", "Grown-ups: press and hold for 3 seconds.": "Dorośli: przytrzymajcie przez 3 sekundy.", "Hold": "Przytrzymaj", "Back": "Wróć", "Saved to %s": "Zapisano w %s"},
        "pictures": {
            "Christmas Fun": "Świąteczna zabawa", "Loading": "Ładuję", "SHOP": "SKLEP",
            "Frostwick Market": "Targ Frostwick", "Welcome!": "Witajcie!", "Shopping List": "Lista zakupów",
            "Vanilla": "Wanilia", "VANILLA": "WANILIA", "FLOUR": "MĄKA", "SUGAR": "CUKIER",
            "BROWN SUGAR": "CUKIER BRĄZOWY", "CHOCO": "CZEKO", "CHOCO CHIPS": "CZEKOLADKI",
            "SODA": "SODA", "BUTTER": "MASŁO", "DEC": "GRU", "Abc": "Abc",
            "Flour": "Mąka", "Sugar": "Cukier", "Choco chips": "Czekoladki", "Baking soda": "Soda",
            "Butter": "Masło", "Eggs": "Jajka",
            "Merry Christmas": "Wesołych Świąt", "Dear Santa": "Drogi Mikołaju",
            "Happy Holidays": "Radosnych Świąt", "Ho Ho Ho!": "Ho Ho Ho!", "Season's Greetings": "Życzenia świąteczne",
            "Joy to All": "Radość dla wszystkich", "Let it Snow": "Niech pada śnieg", "Love & Joy": "Miłość i radość",
            "Happy New Year": "Szczęśliwego Nowego Roku",
            "Name": "Imię", "Message": "Wiadomość",
            "A short break\u2026": "Krótka przerwa\u2026", "then your surprise opens": "a potem niespodzianka",
            "back to the game in a moment": "zaraz wracamy do gry",
        },
        "stories": [
            ("Śnieg Pipa", [
                "Pingwinek Pip obudził się wcześnie. Niebo było pełne płatków śniegu!",
                "Wybiegł na dwór i otworzył dziób. Płatek spadł mu na język. Zimno!",
                "Pip toczył kulę, potem drugą. Wkrótce stał tam bałwan.",
                "Dał mu szalik i nos z marchewki. Bałwan wyglądał na szczęśliwego.",
                "Pip przytulił nowego przyjaciela i zawołał: \u201eWesołych Świąt!\u201d",
            ]),
            ("Rękawiczka", [
                "Mia zgubiła w śniegu czerwoną rękawiczkę. Szukała i szukała.",
                "Przyszedł mały lisek. Rękawiczka była na jego nosie! Było mu ciepło.",
                "Mia się zaśmiała. Na święta zrobiła na drutach rękawiczki dla liska.",
            ]),
            ("Śpiący renifer", [
                "W Wigilię Dasher był bardzo śpiący. Ziewał i ziewał.",
                "Elfy przyniosły mu ciepłe kakao i duży, miękki koc.",
                "Dasher znów był silny. Poleciał z Mikołajem w gwiaździste niebo!",
            ]),
            ("Gwiazdka", [
                "Leo chciał założyć gwiazdę na czubek choinki, ale był za mały.",
                "Dziadek podniósł go wysoko, wyżej, najwyżej!",
                "Leo założył gwiazdę. Świeciła tak jasno, że cały pokój się uśmiechał.",
            ]),
            ("Ciasteczka", [
                "Emma i Sam piekli ciasteczka. Mieszali masło, cukier i mąkę.",
                "Wycinali gwiazdki, choinki i serca, a potem do ciepłego piekarnika!",
                "Dzyń! Ciasteczka były złote. W kuchni pachniało słodko.",
                "Postawili talerzyk przy kominku, a obok mleko i liścik.",
                "Rano zostały tylko okruszki. \u201eDziękuję!\u201d",
            ]),
        ],
        "desktop": {
            "GenericName": "Świąteczna gra", "summary": "Świąteczne zabawy dla dzieci",
            "Comment": "Upiecz ciasteczka, ubierz bałwana, udekoruj choinkę i jeszcze więcej",
            "description": "Frostwick to świąteczna gra dla małych dzieci: zaśnieżona mapa prowadzi do "
                           "dziesięciu zabaw, od pieczenia ciasteczek po kartkę do Mikołaja.",
            "activities": ["zakupy i pieczenie ciasteczek", "sprzątanie domu", "ubieranie bałwana i strojenie choinki", "łapanie prezentów zrzucanych z samolotu i rozpakowywanie prezentu", "tworzenie śnieżnej kuli i zdobienie skarpet", "czytanie książki z bajkami i pisanie kartki do Mikołaja"],
            "privacy": "Przycisk aparatu zapisuje zdjęcie każdej sceny w folderze z obrazami. Gra działa bez internetu; niczego nie zbiera i nie ma zakupów.",
        },
    },
    "ru": {
        "voice": {
            "1 Drop butter into the bowl": "Положи масло в миску.",
            "2 Add some flour": "Добавь немного муки.",
            "3 Now, mix the batter": "А теперь перемешай тесто.",
            "4 Put some eggs into the bowl": "Положи в миску яйца.",
            "5 Put the plate into the oven": "Поставь противень в духовку.",
            "1 Remove the mess using broomstick": "Подмети мусор веником.",
            "2 Wipe the dust from the floor": "Вытри пыль с пола.",
            "3 Remove the snow": "Убери снег.",
            "4 Collect the laundry and put them into the basket": "Собери бельё и положи его в корзину.",
            "5 Put the trash into the trash can": "Выброси мусор в ведро.",
            "1 Let us design a postcard and send it to Santa":
                "Давай сделаем открытку и отправим её Деду Морозу.",
            "Drop the required ingredients into the basket": "Положи в корзину продукты из списка.",
            "Let us buy ingredients for baking cookies": "Давай купим всё, что нужно для печенья.",
            "Let us decorate the Christmas tree": "Давай нарядим ёлку.",
            "Let us decorate the crystal ball": "Давай украсим снежный шар.",
            "Looks good!": "Хорошо получилось!",
            "Oops! the house is a mess! Let us clean the room":
                "Ой, какой беспорядок! Давай уберём комнату.",
            "Press retry button to get more gifts": "Нажми «Ещё раз», и подарков будет больше.",
            "Tap on the gift to unwrap it": "Нажми на подарок, чтобы его открыть.",
            "Tap on the gift": "Нажми на подарок.",
            "Tap on the socks to change patterns": "Нажми на носки, чтобы сменить узор.",
            "Wow! Looks Nice!": "Ух ты! Как красиво!",
            "santa-ho-ho-ho": "Хо! хо! хо! С Новым годом!",
        },
        "texts": {"Tap To Add Text": "Нажми и пиши", "Type Name": "Твоё имя", "Ask a grown-up": "Спроси взрослого", "This button opens a web page.": "Эта кнопка открывает веб-страницу.", "Grown-ups: press and hold for 3 seconds.": "Взрослым: нажмите и держите 3 секунды.", "Hold": "Держать", "Back": "Назад", "Saved to %s": "Сохранено в %s"},
        "pictures": {
            "Christmas Fun": "Новогодние игры", "Loading": "Загрузка", "SHOP": "МАГАЗИН",
            "Frostwick Market": "Рынок Frostwick", "Welcome!": "Привет!", "Shopping List": "Список покупок",
            "Vanilla": "Ваниль", "VANILLA": "ВАНИЛЬ", "FLOUR": "МУКА", "SUGAR": "САХАР",
            "BROWN SUGAR": "БУРЫЙ САХАР", "CHOCO": "ШОКО", "CHOCO CHIPS": "ШОКОЛАД",
            "SODA": "СОДА", "BUTTER": "МАСЛО", "DEC": "ДЕК", "Abc": "Абв",
            "Flour": "Мука", "Sugar": "Сахар", "Choco chips": "Шоколад", "Baking soda": "Сода",
            "Butter": "Масло", "Eggs": "Яйца",
            "Merry Christmas": "С Рождеством", "Dear Santa": "Дедушка Мороз",
            "Happy Holidays": "С праздником", "Ho Ho Ho!": "Хо Хо Хо!", "Season's Greetings": "С Новым годом",
            "Joy to All": "Радости всем", "Let it Snow": "Пусть снег идёт", "Love & Joy": "Любовь и радость",
            "Happy New Year": "С Новым годом",
            "Name": "Имя", "Message": "Письмо",
            "A short break\u2026": "Небольшая пауза\u2026", "then your surprise opens": "а потом сюрприз",
            "back to the game in a moment": "скоро вернёмся к игре",
        },
        "stories": [
            ("Снег Пипа", [
                "Пингвинёнок Пип проснулся рано. Всё небо было в снежинках!",
                "Он выбежал на улицу и открыл клюв. Снежинка упала на язык. Холодно!",
                "Пип скатал один ком, потом другой. И вот уже стоит снеговик.",
                "Пип дал ему шарф и нос-морковку. Снеговик очень обрадовался.",
                "Пип обнял нового друга и сказал: «С праздником!»",
            ]),
            ("Варежка", [
                "Мия потеряла в снегу красную варежку. Искала её, искала.",
                "Пришёл маленький лисёнок. Варежка была у него на носу! Так ему было тепло.",
                "Мия засмеялась. К празднику она связала лисёнку его собственные варежки.",
            ]),
            ("Сонный олень", [
                "В сочельник Дэшеру очень хотелось спать. Он зевал и зевал.",
                "Эльфы принесли ему тёплого какао и большое мягкое одеяло.",
                "Дэшер снова стал сильным. Он полетел с Дедом Морозом в звёздное небо!",
            ]),
            ("Звезда", [
                "Лео хотел надеть звезду на ёлку, но был слишком маленьким.",
                "Дедушка поднял его высоко, выше, выше всех!",
                "Лео надел звезду. Она засияла так ярко, что вся комната заулыбалась.",
            ]),
            ("Печенье", [
                "Эмма и Сэм пекли печенье. Они смешали масло, сахар и муку.",
                "Они вырезали звёзды, ёлочки и сердечки и поставили их в духовку.",
                "Дзынь! Печенье стало золотистым. На кухне вкусно пахло.",
                "Они поставили у камина тарелку, молоко и записку.",
                "Утром остались только крошки. «Спасибо!»",
            ]),
        ],
        "desktop": {
            "GenericName": "Новогодняя игра", "summary": "Новогодние игры для детей",
            "Comment": "Печём печенье, одеваем снеговика, наряжаем ёлку и не только",
            "description": "Frostwick — новогодняя игра для маленьких детей: снежная карта ведёт к десяти "
                           "играм, от печенья до открытки Деду Морозу.",
            "activities": ["покупки и выпечка печенья", "уборка в доме", "наряжаем снеговика и ёлку", "ловим подарки с самолёта и открываем подарок", "собираем снежный шар и украшаем носки", "читаем книжку сказок и пишем открытку Деду Морозу"],
            "privacy": "Кнопка с фотоаппаратом сохраняет снимок любой сцены в папку с картинками. Игра работает без интернета; ничего не собирает, покупок нет.",
        },
    },
}


def codes():
    return [code for code, _, _ in LANGUAGES]


def voice_of(code):
    return next(v for c, _, v in LANGUAGES if c == code)
