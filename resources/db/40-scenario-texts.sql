-- The guided scenarios' texts in English (1) and Spanish (2): the title and summary of the
-- situations list, the intro, approval and failure texts, the objective lines of each step (in
-- line order; a step's conditions tick them by their order) and the scenario questions with their
-- four options. The scenarios themselves are in resources/Scenarios.xml.

-- Scenario 0: Switch on and keep watch.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (0, 1, 'Switch on and keep watch',
        'Switch the radio on, check channel 16 and set the squelch.',
        'You are the skipper of the motor yacht Aurora, MMSI 224000001, about to leave harbour. Before casting off, switch on the VHF, make sure it is on channel 16, the distress, safety and calling channel, and turn the squelch up until the background noise just stops.',
        'Well done: the radio is on, on channel 16, and the squelch is set. Keep this watch whenever you are at sea.',
        'Time is up. Switch on with the PWR key, check the channel number and turn the SQL knob slowly.'),
    (0, 2, 'Encender y mantener la escucha',
        'Enciende el equipo, comprueba el canal 16 y ajusta el silenciador.',
        'Eres el patrón del yate a motor Aurora, MMSI 224000001, a punto de salir de puerto. Antes de largar amarras, enciende el VHF, comprueba que está en el canal 16, el de socorro, seguridad y llamada, y sube el silenciador hasta que deje de oírse el ruido de fondo.',
        'Bien hecho: el equipo está encendido, en el canal 16 y con el silenciador ajustado. Mantén esta escucha siempre que navegues.',
        'Se acabó el tiempo. Enciende con la tecla PWR, comprueba el número de canal y gira despacio el mando SQL.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (0, 0, 0, 1, 'Read the briefing and press Start'),
    (0, 1, 0, 1, 'Switch the radio on'),
    (0, 2, 0, 1, 'Listen on channel 16'),
    (0, 2, 1, 1, 'Turn the squelch up until the noise just stops'),
    (0, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (0, 1, 0, 2, 'Enciende el equipo'),
    (0, 2, 0, 2, 'Escucha en el canal 16'),
    (0, 2, 1, 2, 'Sube el silenciador hasta que deje de oírse el ruido de fondo');

-- Scenario 1: Night watch: dim the displays.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (1, 1, 'Night watch: dim the displays',
        'Dim the radio and the plotter so that they do not spoil your night vision.',
        'Night has fallen and both displays are at full brightness, which dazzles the watchkeeper. Dim the radio to its lowest lit level and turn the plotter down to its lowest step, keeping both readable.',
        'Good: both displays are dim and still readable. Your eyes stay used to the dark.',
        'Time is up. Both displays must be at their lowest: the radio''s DIMM key steps its backlight down to its lowest lit level, and the plotter''s own DIM key steps it to its lowest step.'),
    (1, 2, 'Guardia nocturna: atenúa las pantallas',
        'Atenúa el VHF y el plotter para no perder la visión nocturna.',
        'Ha anochecido y las dos pantallas están al máximo brillo, lo que deslumbra a quien hace la guardia. Baja el VHF a su nivel iluminado más bajo y el plotter a su escalón más bajo, sin dejar de poder leerlos.',
        'Bien: las dos pantallas están atenuadas y se leen. Tu vista sigue adaptada a la oscuridad.',
        'Se acabó el tiempo. Las dos pantallas deben quedar al mínimo: la tecla DIMM lleva la iluminación del VHF a su nivel iluminado más bajo, y la tecla DIM del plotter, a su escalón más bajo.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (1, 0, 0, 1, 'Read the briefing and press Start'),
    (1, 1, 0, 1, 'Dim the radio to its lowest lit level'),
    (1, 1, 1, 1, 'Dim the plotter to its lowest step'),
    (1, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (1, 1, 0, 2, 'Baja el VHF a su nivel iluminado más bajo'),
    (1, 1, 1, 2, 'Baja el plotter a su escalón más bajo');

-- Scenario 2: The plotter and the GPS fix.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (2, 1, 'The plotter and the GPS fix',
        'Switch the plotter on and check that the radio shows your position.',
        'The radio is on but shows no position: the plotter that feeds it is off. Switch the plotter on, wait for it to start and check that the radio''s display now shows your latitude and longitude.',
        'Correct. With a GPS fix, every distress alert you send carries your position.',
        'Not this time. A DSC radio without a position sends distress alerts that rescuers cannot place.'),
    (2, 2, 'El plotter y la posición GPS',
        'Enciende el plotter y comprueba que el VHF muestra tu posición.',
        'El VHF está encendido pero no muestra posición: el plotter que lo alimenta está apagado. Enciende el plotter, espera a que arranque y comprueba que la pantalla del VHF muestra ya tu latitud y longitud.',
        'Correcto. Con el GPS conectado, toda alerta de socorro que envíes lleva tu posición.',
        'Esta vez no. Un VHF con LSD sin posición envía alertas de socorro que los rescatadores no pueden situar.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (2, 0, 0, 1, 'Read the briefing and press Start'),
    (2, 1, 0, 1, 'Switch the plotter on'),
    (2, 1, 1, 1, 'Check the position on the radio'),
    (2, 2, 0, 1, 'Answer the question'),
    (2, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (2, 1, 0, 2, 'Enciende el plotter'),
    (2, 1, 1, 2, 'Comprueba la posición en el VHF'),
    (2, 2, 0, 2, 'Responde a la pregunta');

-- Scenario 3: GPS failure: key the position in.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (3, 1, 'GPS failure: key the position in',
        'The plotter has failed. Enter your position and time in the radio by hand.',
        'The plotter has just failed and the radio has lost its position. Read your position from the navigation panel and key it into the radio, with the time in UTC, so that a distress alert would still say where you are. Half a mile of accuracy is enough.',
        'Good. Remember to update a hand-keyed position at least every four hours while under way.',
        'Time is up. The position entry is in the DSC setup menu: key in the position read from the navigation panel and the UTC time; a position left without its time (88:88) is not enough.'),
    (3, 2, 'Fallo del GPS: introduce la posición',
        'El plotter ha fallado. Introduce a mano tu posición y hora en el VHF.',
        'El plotter acaba de fallar y el VHF ha perdido la posición. Lee tu posición en el panel de navegación e introdúcela en el VHF, con la hora UTC, para que una alerta de socorro siga diciendo dónde estás. Basta con media milla de precisión.',
        'Bien. Recuerda actualizar una posición manual al menos cada cuatro horas mientras navegues.',
        'Se acabó el tiempo. La entrada de posición está en el menú de configuración LSD: introduce la posición que leas en el panel de navegación y la hora UTC; una posición sin su hora (88:88) no basta.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (3, 0, 0, 1, 'Read the briefing and press Start'),
    (3, 1, 0, 1, 'Key your position and UTC time into the radio'),
    (3, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (3, 1, 0, 2, 'Introduce tu posición y la hora UTC en el VHF');

-- Scenario 4: Routine call to the coast station.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (4, 1, 'Routine call to the coast station',
        'Call Coast Radio by DSC, go to the working channel it gives and answer by voice.',
        'You want a link call through Coast Radio (MMSI 002241000). Send it an individual DSC call of routine priority. Coast Radio will acknowledge on channel 70 and name its working channel: stay on that channel, listen, and answer with the PTT key.',
        'Well done: DSC call, acknowledgement, working channel and voice, in the right order.',
        'The exercise failed. Address the call to Coast Radio as an individual routine call and stay on its working channel.'),
    (4, 2, 'Llamada de rutina a la estación costera',
        'Llama a Coast Radio por LSD, pasa al canal de trabajo que te indique y contesta por voz.',
        'Quieres una conferencia a través de Coast Radio (MMSI 002241000). Envíale una llamada LSD individual de prioridad rutina. Coast Radio acusará recibo en el canal 70 e indicará su canal de trabajo: quédate en ese canal, escucha y contesta con la tecla PTT.',
        'Bien hecho: llamada LSD, acuse de recibo, canal de trabajo y voz, en el orden correcto.',
        'La situación no se ha superado. Dirige la llamada a Coast Radio como individual de rutina y quédate en su canal de trabajo.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (4, 0, 0, 1, 'Read the briefing and press Start'),
    (4, 1, 0, 1, 'Send an individual routine DSC call to Coast Radio'),
    (4, 1, 1, 1, 'Go to the working channel 02'),
    (4, 2, 0, 1, 'Listen to Coast Radio to the end'),
    (4, 2, 1, 1, 'Answer Coast Radio by voice'),
    (4, 2, 2, 1, 'Stay on channel 02'),
    (4, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (4, 1, 0, 2, 'Envía una llamada LSD individual de rutina a Coast Radio'),
    (4, 1, 1, 2, 'Pasa al canal de trabajo 02'),
    (4, 2, 0, 2, 'Escucha a Coast Radio hasta el final'),
    (4, 2, 1, 2, 'Contesta a Coast Radio por voz'),
    (4, 2, 2, 2, 'Permanece en el canal 02');

-- Scenario 5: DSC test call.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (5, 1, 'DSC test call',
        'Test your DSC equipment with a test call to Coast Radio.',
        'Before a long passage you want to be sure that your DSC controller works. Send a test call to Coast Radio (MMSI 002241000) and watch for its test acknowledgement.',
        'Correct: a test call is answered by the station you called, with no voice needed.',
        'The exercise failed. A test call is made from the DSC menu, addressed to the coast station.'),
    (5, 2, 'Llamada de prueba LSD',
        'Prueba tu equipo LSD con una llamada de prueba a Coast Radio.',
        'Antes de una travesía larga quieres asegurarte de que tu controlador LSD funciona. Envía una llamada de prueba a Coast Radio (MMSI 002241000) y espera su acuse de prueba.',
        'Correcto: la llamada de prueba la contesta la estación llamada, sin necesidad de voz.',
        'La situación no se ha superado. La llamada de prueba se hace desde el menú LSD, dirigida a la estación costera.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (5, 0, 0, 1, 'Read the briefing and press Start'),
    (5, 1, 0, 1, 'Send a test call to Coast Radio'),
    (5, 2, 0, 1, 'Answer the question'),
    (5, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (5, 1, 0, 2, 'Envía una llamada de prueba a Coast Radio'),
    (5, 2, 0, 2, 'Responde a la pregunta');

-- Scenario 6: Answering a call: able to comply.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (6, 1, 'Answering a call: able to comply',
        'Sirena calls you by DSC. Acknowledge, go to its channel and answer.',
        'The yacht Sirena is calling you by DSC with a routine call and proposes channel 72. Acknowledge the call as able to comply, let the radio go to channel 72, listen to Sirena and answer by voice.',
        'Well done: you acknowledged, changed channel and answered.',
        'The exercise failed. Sirena''s call wanted an acknowledgement able to comply, then channel 72 and your answer by voice. Unable to comply tells Sirena you will not talk now.'),
    (6, 2, 'Contestar una llamada: «puedo cumplir»',
        'Sirena te llama por LSD. Acusa recibo, pasa a su canal y contesta.',
        'El yate Sirena te llama por LSD con una llamada de rutina y propone el canal 72. Acusa recibo con «puedo cumplir», deja que el VHF pase al canal 72, escucha a Sirena y contesta por voz.',
        'Bien hecho: acusaste recibo, cambiaste de canal y contestaste.',
        'La situación no se ha superado. La llamada de Sirena pedía un acuse «puedo cumplir», luego el canal 72 y tu respuesta por voz. «No puedo cumplir» le dice a Sirena que ahora no vas a hablar.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (6, 0, 0, 1, 'Read the briefing and press Start'),
    (6, 1, 0, 1, 'Keep watch on channel 16'),
    (6, 2, 0, 1, 'Acknowledge Sirena''s call: able to comply'),
    (6, 2, 1, 1, 'Go to channel 72'),
    (6, 3, 0, 1, 'Listen to Sirena to the end'),
    (6, 3, 1, 1, 'Answer Sirena by voice'),
    (6, 3, 2, 1, 'Stay on channel 72'),
    (6, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (6, 1, 0, 2, 'Mantén la escucha en el canal 16'),
    (6, 2, 0, 2, 'Acusa recibo a Sirena: «puedo cumplir»'),
    (6, 2, 1, 2, 'Pasa al canal 72'),
    (6, 3, 0, 2, 'Escucha a Sirena hasta el final'),
    (6, 3, 1, 2, 'Contesta a Sirena por voz'),
    (6, 3, 2, 2, 'Permanece en el canal 72');

-- Scenario 7: Answering a call: unable to comply.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (7, 1, 'Answering a call: unable to comply',
        'You are entering harbour and cannot talk. Tell Nordic Star so by DSC.',
        'You are entering a narrow harbour and need all hands on deck when Nordic Star calls you by DSC, proposing channel 77 for a talk. Acknowledge the call as unable to comply, with the reason busy, so that it knows you received it and why you cannot talk, and stay on channel 16.',
        'Correct: the caller knows you heard it and why you cannot talk now.',
        'The exercise failed. Nordic Star''s call wanted an acknowledgement unable to comply, with the reason busy, and the radio kept on channel 16. Able to comply promises a talk on channel 77 that you cannot hold now.'),
    (7, 2, 'Contestar una llamada: «no puedo cumplir»',
        'Estás entrando en puerto y no puedes hablar. Díselo a Nordic Star por LSD.',
        'Estás entrando en un puerto estrecho y necesitas a toda la tripulación en cubierta cuando Nordic Star te llama por LSD y propone el canal 77 para hablar. Acusa recibo con «no puedo cumplir» y el motivo ocupado, para que sepa que la recibiste y por qué no puedes hablar, y permanece en el canal 16.',
        'Correcto: quien llama sabe que la oíste y por qué no puedes hablar ahora.',
        'La situación no se ha superado. La llamada de Nordic Star pedía un acuse «no puedo cumplir», con el motivo ocupado, y el VHF en el canal 16. «Puedo cumplir» promete una conversación en el canal 77 que ahora no puedes mantener.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (7, 0, 0, 1, 'Read the briefing and press Start'),
    (7, 1, 0, 1, 'Keep watch on channel 16'),
    (7, 2, 0, 1, 'Acknowledge Nordic Star: unable to comply, busy'),
    (7, 2, 1, 1, 'Stay on channel 16'),
    (7, 3, 0, 1, 'Answer the question'),
    (7, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (7, 1, 0, 2, 'Mantén la escucha en el canal 16'),
    (7, 2, 0, 2, 'Acusa recibo a Nordic Star: «no puedo cumplir», ocupado'),
    (7, 2, 1, 2, 'Permanece en el canal 16'),
    (7, 3, 0, 2, 'Responde a la pregunta');

-- Scenario 8: All-ships safety call.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (8, 1, 'All-ships safety call',
        'Receive a safety call, accept the traffic channel and listen to the warning.',
        'Keep watch on channel 16. Coast Radio will send a DSC safety call to all ships announcing a navigational warning on a working channel. Accept the proposed channel, listen to the whole message and answer the question about it.',
        'Well done: you followed the safety traffic and took in the warning.',
        'The exercise failed. Accept the channel of a safety call and listen to the message to the end.'),
    (8, 2, 'Llamada de seguridad a todos los buques',
        'Recibe una llamada de seguridad, acepta el canal de trabajo y escucha el aviso.',
        'Mantén la escucha en el canal 16. Coast Radio enviará una llamada LSD de seguridad a todos los buques anunciando un aviso a los navegantes en un canal de trabajo. Acepta el canal propuesto, escucha el mensaje entero y responde a la pregunta.',
        'Bien hecho: seguiste el tráfico de seguridad y te quedaste con el aviso.',
        'La situación no se ha superado. Acepta el canal de una llamada de seguridad y escucha el mensaje hasta el final.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (8, 0, 0, 1, 'Read the briefing and press Start'),
    (8, 1, 0, 1, 'Keep watch on channel 16'),
    (8, 2, 0, 1, 'Accept the safety call''s channel'),
    (8, 3, 0, 1, 'Listen to the whole warning'),
    (8, 4, 0, 1, 'Answer the question'),
    (8, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (8, 1, 0, 2, 'Mantén la escucha en el canal 16'),
    (8, 2, 0, 2, 'Acepta el canal de la llamada de seguridad'),
    (8, 3, 0, 2, 'Escucha el aviso entero'),
    (8, 4, 0, 2, 'Responde a la pregunta');

-- Scenario 9: Distress alert with the DISTRESS key.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (9, 1, 'Distress alert with the DISTRESS key',
        'Sudden flooding: send a distress alert at once, then the MAYDAY by voice.',
        'Water is pouring in and the yacht is sinking fast: there is no time to choose the nature of distress. Lift the cover and hold the DISTRESS key until the alert goes. Then send your MAYDAY by voice on channel 16 at once, without waiting for an acknowledgement: your name, MMSI, position, what is happening and what help you need.',
        'Well done: the alert, then the MAYDAY by voice at once, and Coast Radio has answered. Help is on its way.',
        'The exercise failed. Hold the DISTRESS key for the alert; the voice MAYDAY follows on channel 16.'),
    (9, 2, 'Alerta de socorro con la tecla DISTRESS',
        'Vía de agua repentina: envía una alerta de socorro enseguida y luego el MAYDAY por voz.',
        'Entra mucha agua y el yate se hunde deprisa: no hay tiempo de elegir la naturaleza del peligro. Levanta la tapa y mantén pulsada la tecla DISTRESS hasta que salga la alerta. Después transmite enseguida tu MAYDAY por voz en el canal 16, sin esperar al acuse de recibo: nombre, MMSI, posición, qué ocurre y qué ayuda necesitas.',
        'Bien hecho: la alerta y enseguida el MAYDAY por voz, y Coast Radio ha contestado. La ayuda está en camino.',
        'La situación no se ha superado. Mantén la tecla DISTRESS para la alerta; el MAYDAY por voz sigue en el canal 16.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (9, 0, 0, 1, 'Read the briefing and press Start'),
    (9, 1, 0, 1, 'Send a distress alert with the DISTRESS key'),
    (9, 2, 0, 1, 'Stay on channel 16'),
    (9, 2, 1, 1, 'Send the MAYDAY by voice'),
    (9, 3, 0, 1, 'Listen to Coast Radio''s answer to the end'),
    (9, 4, 0, 1, 'Answer the question'),
    (9, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (9, 1, 0, 2, 'Envía una alerta de socorro con la tecla DISTRESS'),
    (9, 2, 0, 2, 'Permanece en el canal 16'),
    (9, 2, 1, 2, 'Transmite el MAYDAY por voz'),
    (9, 3, 0, 2, 'Escucha la respuesta de Coast Radio hasta el final'),
    (9, 4, 0, 2, 'Responde a la pregunta');

-- Scenario 10: Distress alert with a manual position.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (10, 1, 'Distress alert with a manual position',
        'Fire on board and no GPS: send a designated alert with your position keyed in.',
        'A fire has broken out in the engine room and has put the plotter out of action: it has failed, so the radio has no position. From the DSC menu, compose a distress alert with the nature fire or explosion, key in your position from the navigation panel and the UTC time, and send it. One mile of accuracy is enough.',
        'Correct: rescuers know what is wrong and where you are.',
        'The exercise failed. Choose fire or explosion and key a position within a mile of where you are.'),
    (10, 2, 'Alerta de socorro con posición manual',
        'Fuego a bordo y sin GPS: envía una alerta con naturaleza y tu posición introducida a mano.',
        'Se ha declarado un incendio en la sala de máquinas que ha dejado fuera de servicio el plotter: ha fallado, así que el VHF no tiene posición. Desde el menú LSD, prepara una alerta de socorro con la naturaleza incendio o explosión, introduce la posición que indica el panel de navegación y la hora UTC, y envíala. Basta con una milla de precisión.',
        'Correcto: los rescatadores saben qué ocurre y dónde estás.',
        'La situación no se ha superado. Elige incendio o explosión e introduce una posición a menos de una milla de donde estás.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (10, 0, 0, 1, 'Read the briefing and press Start'),
    (10, 1, 0, 1, 'Send a fire alert with your position keyed in'),
    (10, 2, 0, 1, 'Answer the question'),
    (10, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (10, 1, 0, 2, 'Envía una alerta de incendio con tu posición a mano'),
    (10, 2, 0, 2, 'Responde a la pregunta');

-- Scenario 11: Cancelling a false alert.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (11, 1, 'Cancelling a false alert',
        'A distress alert went out by mistake. Cancel it by DSC and by voice.',
        'A crew member has pressed the DISTRESS key by mistake and the alert is on the air. Cancel it at once from the radio, then tell all stations on channel 16: all stations three times, this is Aurora three times, your MMSI and position, cancel my distress alert of the time it was sent, out.',
        'Well done: a false alert cancelled quickly wastes no rescuer''s time.',
        'The exercise failed. Cancel the alert from the radio first, then by voice on channel 16.'),
    (11, 2, 'Cancelar una falsa alerta',
        'Se envió una alerta de socorro por error. Cancélala por LSD y por voz.',
        'Un tripulante ha pulsado la tecla DISTRESS por error y la alerta está en el aire. Cancélala enseguida desde el VHF y dilo después a todas las estaciones en el canal 16: a todas las estaciones tres veces, aquí Aurora tres veces, tu MMSI y posición, cancelo mi alerta de socorro de las (hora) UTC del (fecha), corto.',
        'Bien hecho: una falsa alerta cancelada enseguida no hace perder tiempo a los rescatadores.',
        'La situación no se ha superado. Cancela la alerta primero desde el VHF y después por voz en el canal 16.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (11, 0, 0, 1, 'Read the briefing and press Start'),
    (11, 1, 0, 1, 'Cancel the distress alert from the radio'),
    (11, 2, 0, 1, 'Stay on channel 16'),
    (11, 2, 1, 1, 'Cancel the alert by voice'),
    (11, 3, 0, 1, 'Listen to Coast Radio''s answer to the end'),
    (11, 4, 0, 1, 'Answer the question'),
    (11, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (11, 1, 0, 2, 'Cancela la alerta de socorro desde el VHF'),
    (11, 2, 0, 2, 'Permanece en el canal 16'),
    (11, 2, 1, 2, 'Cancela la alerta por voz'),
    (11, 3, 0, 2, 'Escucha la respuesta de Coast Radio hasta el final'),
    (11, 4, 0, 2, 'Responde a la pregunta');

-- Scenario 12: The radio's internal tests.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (12, 1, 'The radio''s internal tests',
        'Run the self test, the display test, the alarm test and the loopback test.',
        'Check the radio without transmitting: from the setup menu, run its four internal tests, the self test, the display test, the alarm sound test and the loopback test, and see each one through to its end.',
        'Good: the radio passed all four tests without putting anything on the air.',
        'Time is up. The internal tests are in the setup menu; finish each one.'),
    (12, 2, 'Las pruebas internas del equipo',
        'Haz la autoprueba, la prueba de pantalla, la de alarma y la de bucle.',
        'Comprueba el equipo sin transmitir: desde el menú de configuración, haz sus cuatro pruebas internas, la autoprueba, la prueba de pantalla, la prueba del sonido de alarma y la prueba de bucle, cada una hasta el final.',
        'Bien: el equipo pasó las cuatro pruebas sin emitir nada.',
        'Se acabó el tiempo. Las pruebas internas están en el menú de configuración; termina cada una.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (12, 0, 0, 1, 'Read the briefing and press Start'),
    (12, 1, 0, 1, 'Run all four internal tests'),
    (12, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (12, 1, 0, 2, 'Haz las cuatro pruebas internas');

-- Scenario 13: The address book.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (13, 1, 'The address book',
        'Add a friend''s yacht to the radio''s address book.',
        'Your friend''s yacht Gaviota, MMSI 224555660, will sail with you tomorrow. Add it to the radio''s address book under the name GAVIOTA, so that you can call it later without keying its number.',
        'Correct. The entry is saved and ready for your next individual call.',
        'Time is up. The address book is in the setup menu: add a name and the nine digits of the MMSI.'),
    (13, 2, 'La agenda',
        'Añade el yate de un amigo a la agenda del VHF.',
        'El yate de tu amigo, Gaviota, MMSI 224555660, navegará contigo mañana. Añádelo a la agenda del VHF con el nombre GAVIOTA, para poder llamarlo después sin teclear su número.',
        'Correcto. La entrada queda guardada para tu próxima llamada individual.',
        'Se acabó el tiempo. La agenda está en el menú de configuración: añade un nombre y los nueve dígitos del MMSI.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (13, 0, 0, 1, 'Read the briefing and press Start'),
    (13, 1, 0, 1, 'Add GAVIOTA, 224555660, to the address book'),
    (13, 2, 0, 1, 'Answer the question'),
    (13, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (13, 1, 0, 2, 'Añade GAVIOTA, 224555660, a la agenda'),
    (13, 2, 0, 2, 'Responde a la pregunta');

-- Scenario 14: Reading the call logs.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (14, 1, 'Reading the call logs',
        'Find the call you missed in the log and call the station back.',
        'While you were ashore someone called you by DSC. Open the log of received calls, find the unread call, and call that station back with an individual routine call.',
        'Well done: the logs keep every call you miss.',
        'Time is up. The call logs are in the DSC menu.'),
    (14, 2, 'Consultar los registros de llamadas',
        'Encuentra en el registro la llamada perdida y devuelve la llamada.',
        'Mientras estabas en tierra alguien te llamó por LSD. Abre el registro de llamadas recibidas, busca la llamada sin leer y devuelve la llamada a esa estación con una llamada individual de rutina.',
        'Bien hecho: los registros guardan cada llamada que se pierde.',
        'Se acabó el tiempo. Los registros de llamadas están en el menú LSD.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (14, 0, 0, 1, 'Read the briefing and press Start'),
    (14, 1, 0, 1, 'Call back the station in the received log'),
    (14, 2, 0, 1, 'Answer the question'),
    (14, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (14, 1, 0, 2, 'Devuelve la llamada a la estación del registro'),
    (14, 2, 0, 2, 'Responde a la pregunta');

-- Scenario 15: Scanning the working channels.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (15, 1, 'Scanning the working channels',
        'Tag channels 08 and 72, close the squelch and scan them.',
        'Your friends use channels 08 and 72. Tag exactly those two channels, close the squelch so that the scan can stop on a signal, and start a normal scan. Then stop the scan and return to channel 16.',
        'Good: a scan only helps with the squelch closed and the right channels tagged.',
        'Time is up. Tag only 08 and 72, turn the squelch up, then press SCAN.'),
    (15, 2, 'Barrido de los canales de trabajo',
        'Marca los canales 08 y 72, cierra el silenciador y recórrelos con un barrido.',
        'Tus amigos usan los canales 08 y 72. Marca exactamente esos dos canales, cierra el silenciador para que el barrido pueda detenerse en una señal y empieza un barrido normal. Después detenlo y vuelve al canal 16.',
        'Bien: el barrido solo sirve con el silenciador cerrado y los canales correctos marcados.',
        'Se acabó el tiempo. Marca solo 08 y 72, sube el silenciador y pulsa SCAN.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (15, 0, 0, 1, 'Read the briefing and press Start'),
    (15, 1, 0, 1, 'Scan channels 08 and 72 only'),
    (15, 2, 0, 1, 'Stop the scan'),
    (15, 2, 1, 1, 'Return to channel 16'),
    (15, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (15, 1, 0, 2, 'Haz un barrido solo de los canales 08 y 72'),
    (15, 2, 0, 2, 'Detén el barrido'),
    (15, 2, 1, 2, 'Vuelve al canal 16');

-- Scenario 16: Priority scan.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (16, 1, 'Priority scan',
        'Scan 69 and 77 while the radio keeps coming back to channel 16.',
        'The marina works on channel 69 and the sailing club on 77, but you must not miss channel 16. The squelch is open: first turn it up until the noise just stops, or the scan will halt on the noise. Then tag 69 and 77 and start a priority scan by holding SCAN for 2 seconds (a short press starts a normal scan, which leaves channel 16 out); the priority scan goes back to channel 16 after each of the other channels. You have four minutes.',
        'Good: channel 16 stays watched while you follow the others.',
        'The exercise failed. Tag 69 and 77, close the squelch and hold SCAN for 2 seconds to start the priority scan in time.'),
    (16, 2, 'Barrido con prioridad',
        'Haz un barrido del 69 y el 77 mientras el equipo vuelve una y otra vez al canal 16.',
        'El puerto deportivo trabaja en el canal 69 y el club náutico en el 77, pero no puedes perder el canal 16. El silenciador está abierto: súbelo primero hasta que deje de oírse el ruido de fondo, o el barrido se detendrá en el ruido. Después marca el 69 y el 77 y empieza un barrido con prioridad manteniendo pulsada SCAN 2 segundos (una pulsación corta empieza un barrido normal, que deja fuera el canal 16); el barrido con prioridad comprueba el canal 16 entre cada canal. Tienes cuatro minutos.',
        'Bien: sigues vigilando el canal 16 mientras escuchas los demás.',
        'La situación no se ha superado. Marca el 69 y el 77, cierra el silenciador y mantén pulsada SCAN 2 segundos para empezar a tiempo el barrido con prioridad.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (16, 0, 0, 1, 'Read the briefing and press Start'),
    (16, 1, 0, 1, 'Close the squelch; priority-scan 69 and 77 (hold SCAN 2 s)'),
    (16, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (16, 1, 0, 2, 'Cierra el silenciador; barrido con prioridad del 69 y el 77 (SCAN 2 s)');

-- Scenario 17: Dual watch.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (17, 1, 'Dual watch',
        'Work on channel 72 while keeping a dual watch on channel 16.',
        'You are racing with Sirena and talk on channel 72, but you must still hear channel 16. Close the squelch, go to channel 72 and start dual watch. Then end the dual watch.',
        'Good: dual watch lets you work a channel without leaving channel 16 unheard.',
        'Time is up. Dual watch needs the squelch closed and a working channel other than 16: go to 72 first, then press DW.'),
    (17, 2, 'Doble escucha',
        'Trabaja en el canal 72 manteniendo una doble escucha del canal 16.',
        'Estás en regata con Sirena y habláis por el canal 72, pero debes seguir oyendo el canal 16. Cierra el silenciador, pasa al canal 72 y activa la doble escucha. Después termina la doble escucha.',
        'Bien: la doble escucha permite trabajar en un canal sin dejar de oír el 16.',
        'Se acabó el tiempo. La doble escucha necesita el silenciador cerrado y un canal de trabajo distinto del 16: pasa primero al 72 y luego pulsa DW.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (17, 0, 0, 1, 'Read the briefing and press Start'),
    (17, 1, 0, 1, 'Dual watch of 16 and 72'),
    (17, 2, 0, 1, 'End the dual watch'),
    (17, 2, 1, 1, 'Keep 72 as the dual-watch channel'),
    (17, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (17, 1, 0, 2, 'Doble escucha del 16 y el 72'),
    (17, 2, 0, 2, 'Termina la doble escucha'),
    (17, 2, 1, 2, 'Conserva el 72 como canal de doble escucha');

-- Scenario 18: Low power for a short range.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (18, 1, 'Low power for a short range',
        'Talk to a yacht close by on channel 08 with low power.',
        'Albatros is only a few hundred metres away and wants to talk on channel 08. Use no more power than you need: go to channel 08, set low power (1 W), listen and answer.',
        'Good: low power keeps a short exchange from blocking the channel for others far away.',
        'The exercise failed. Stay on channel 08 with low power while you talk.'),
    (18, 2, 'Baja potencia a corta distancia',
        'Habla con un yate cercano en el canal 08 con baja potencia.',
        'Albatros está a pocos cientos de metros y quiere hablar por el canal 08. No uses más potencia de la necesaria: pasa al canal 08, pon baja potencia (1 W), escucha y contesta.',
        'Bien: la baja potencia evita que una conversación corta ocupe el canal a otros más lejos.',
        'La situación no se ha superado. Permanece en el canal 08 con baja potencia mientras hablas.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (18, 0, 0, 1, 'Read the briefing and press Start'),
    (18, 1, 0, 1, 'Channel 08 on low power'),
    (18, 2, 0, 1, 'Listen to Albatros to the end'),
    (18, 2, 1, 1, 'Answer Albatros'),
    (18, 2, 2, 1, 'Keep low power'),
    (18, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (18, 1, 0, 2, 'Canal 08 en baja potencia'),
    (18, 2, 0, 2, 'Escucha a Albatros hasta el final'),
    (18, 2, 1, 2, 'Contesta a Albatros'),
    (18, 2, 2, 2, 'Mantén la baja potencia');

-- Scenario 19: Squelch on a noisy channel.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (19, 1, 'Squelch on a noisy channel',
        'Silence the noise without losing a weak station.',
        'Channel 16 is noisy today. Turn the squelch up until the noise stops, but no further: a distant yacht is about to call you, and a squelch set too high would cut it out.',
        'Good: just above the noise is the right squelch setting.',
        'The exercise failed. Do not turn the squelch so far that weak stations are lost.'),
    (19, 2, 'Silenciador en un canal con ruido',
        'Elimina el ruido sin perder una estación débil.',
        'Hoy el canal 16 tiene mucho ruido. Sube el silenciador hasta que el ruido desaparezca, pero no más: un yate lejano está a punto de llamarte y un silenciador demasiado alto lo cortaría.',
        'Bien: justo por encima del ruido es el ajuste correcto del silenciador.',
        'La situación no se ha superado. No subas tanto el silenciador que se pierdan las estaciones débiles.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (19, 0, 0, 1, 'Read the briefing and press Start'),
    (19, 1, 0, 1, 'Set the squelch just above the noise'),
    (19, 2, 0, 1, 'Listen to Nordic Star''s call to the end'),
    (19, 3, 0, 1, 'Keep the squelch low enough'),
    (19, 3, 1, 1, 'Answer the question'),
    (19, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (19, 1, 0, 2, 'Ajusta el silenciador justo por encima del ruido'),
    (19, 2, 0, 2, 'Escucha la llamada de Nordic Star hasta el final'),
    (19, 3, 0, 2, 'Mantén el silenciador bajo'),
    (19, 3, 1, 2, 'Responde a la pregunta');

-- Scenario 20: Container adrift: your safety call.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (20, 1, 'Container adrift: your safety call',
        'Warn all ships about a danger to navigation you have sighted.',
        'Dead ahead floats a large container, barely awash: a danger to every vessel in the area. Send an all-ships DSC call of safety priority announcing channel 13, the channel for navigation safety between ships, then give the warning by voice on channel 13: SECURITE three times, all stations three times, this is Aurora, what you saw and where, out. The DSC call is your announcement: the warning is not read on channel 16.',
        'Well done: other vessels now know where the container is.',
        'The exercise failed. A danger to navigation is announced with an all-ships call of safety priority.'),
    (20, 2, 'Contenedor a la deriva: tu llamada de seguridad',
        'Avisa a todos los buques de un peligro para la navegación que has avistado.',
        'Justo por la proa flota un gran contenedor, casi a ras de agua: un peligro para todos los buques de la zona. Envía una llamada LSD a todos los buques de prioridad seguridad que anuncie el canal 13, el de seguridad de la navegación entre buques, y da después el aviso por voz en el canal 13: SECURITE tres veces, a todas las estaciones tres veces, aquí Aurora, qué viste y dónde, corto. La llamada LSD es tu anuncio: el aviso no se lee en el canal 16.',
        'Bien hecho: los demás buques saben ya dónde está el contenedor.',
        'La situación no se ha superado. Un peligro para la navegación se anuncia con una llamada a todos los buques de prioridad seguridad.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (20, 0, 0, 1, 'Read the briefing and press Start'),
    (20, 1, 0, 1, 'Send an all-ships safety call for channel 13'),
    (20, 2, 0, 1, 'Go to channel 13'),
    (20, 2, 1, 1, 'Give the SECURITE warning by voice'),
    (20, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (20, 1, 0, 2, 'Envía una llamada de seguridad a todos los buques para el canal 13'),
    (20, 2, 0, 2, 'Pasa al canal 13'),
    (20, 2, 1, 2, 'Da el aviso SECURITE por voz');

-- Scenario 21: Urgency: engine failure.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (21, 1, 'Urgency: engine failure',
        'Your engine has failed and you drift towards the rocks. Send an urgency call.',
        'The engine has stopped and will not start again; the wind is slowly pushing you towards the coast, though nobody is in immediate danger. Send an all-ships DSC call of urgency priority, then your PAN PAN by voice on channel 16: PAN PAN three times, all stations three times, this is Aurora, your position, the problem and the help you need, over.',
        'Well done: urgency, not distress, was the right priority, and help is coming.',
        'The exercise failed. With no immediate danger to life, use an all-ships call of urgency priority.'),
    (21, 2, 'Urgencia: avería del motor',
        'El motor se ha averiado y derivas hacia las rocas. Envía una llamada de urgencia.',
        'El motor se ha parado y no arranca; el viento te empuja despacio hacia la costa, aunque nadie corre un peligro inmediato. Envía una llamada LSD a todos los buques de prioridad urgencia y después tu PAN PAN por voz en el canal 16: PAN PAN tres veces, a todas las estaciones tres veces, aquí Aurora, tu posición, el problema y la ayuda que necesitas, cambio.',
        'Bien hecho: urgencia, no socorro, era la prioridad correcta, y la ayuda está en camino.',
        'La situación no se ha superado. Sin peligro inmediato para la vida, usa una llamada a todos los buques de prioridad urgencia.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (21, 0, 0, 1, 'Read the briefing and press Start'),
    (21, 1, 0, 1, 'Send an all-ships urgency call'),
    (21, 2, 0, 1, 'Stay on channel 16'),
    (21, 2, 1, 1, 'Send the PAN PAN by voice'),
    (21, 3, 0, 1, 'Listen to Coast Radio''s answer to the end'),
    (21, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (21, 1, 0, 2, 'Envía una llamada de urgencia a todos los buques'),
    (21, 2, 0, 2, 'Permanece en el canal 16'),
    (21, 2, 1, 2, 'Transmite el PAN PAN por voz'),
    (21, 3, 0, 2, 'Escucha la respuesta de Coast Radio hasta el final');

-- Scenario 22: Hearing another vessel's distress.
INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary, TxtInitial, TxtOK, TxtError) VALUES
    (22, 1, 'Hearing another vessel''s distress',
        'A distress alert from another yacht: listen, and let the coast station lead.',
        'Keep watch on channel 16. If you receive a distress alert from another vessel, do not acknowledge it by DSC: the coast station does that. Listen on channel 16 for the MAYDAY that follows and be ready to help.',
        'Correct: you kept channel 16 and left the acknowledgement to the coast station.',
        'The exercise failed. A ship near a coast station listens on 16 and does not acknowledge by DSC.'),
    (22, 2, 'Oír el socorro de otro buque',
        'Una alerta de socorro de otro yate: escucha y deja que dirija la estación costera.',
        'Mantén la escucha en el canal 16. Si recibes una alerta de socorro de otro buque, no acuses recibo por LSD: eso lo hace la estación costera. Escucha en el canal 16 el MAYDAY que sigue y estate preparado para ayudar.',
        'Correcto: mantuviste el canal 16 y dejaste el acuse de recibo a la estación costera.',
        'La situación no se ha superado. Un buque cerca de una estación costera escucha en el 16 y no acusa recibo por LSD.');
INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES
    (22, 0, 0, 1, 'Read the briefing and press Start'),
    (22, 1, 0, 1, 'Keep watch on channel 16'),
    (22, 2, 0, 1, 'Listen to Albatros''s MAYDAY to the end'),
    (22, 2, 1, 1, 'Stay on channel 16'),
    (22, 3, 0, 1, 'Answer the question'),
    (22, 3, 1, 1, 'Stay on channel 16'),
    (22, 0, 0, 2, 'Lee las instrucciones y pulsa Comenzar'),
    (22, 1, 0, 2, 'Mantén la escucha en el canal 16'),
    (22, 2, 0, 2, 'Escucha el MAYDAY de Albatros hasta el final'),
    (22, 2, 1, 2, 'Permanece en el canal 16'),
    (22, 3, 0, 2, 'Responde a la pregunta'),
    (22, 3, 1, 2, 'Permanece en el canal 16');

-- Questions asked during the scenarios (ShowQuestion), each with four options, one correct.
INSERT INTO ScenarioQuestions (IdScenarioQuestion, IdLanguage, Title) VALUES
    (1, 1, 'Why does a DSC radio need the position from the GPS?'),
    (1, 2, '¿Por qué necesita un VHF con LSD la posición del GPS?');
INSERT INTO ScenarioOptions (IdScenarioQuestion, OptionOrder, IdLanguage, Text, Correct) VALUES
    (1, 0, 1, 'So that a distress alert tells rescuers where you are', 1),
    (1, 1, 1, 'To choose the right channel plan', 0),
    (1, 2, 1, 'To set the transmit power automatically', 0),
    (1, 3, 1, 'It does not: the position is only shown on the plotter', 0),
    (1, 0, 2, 'Para que una alerta de socorro diga a los rescatadores dónde estás', 1),
    (1, 1, 2, 'Para elegir el plan de canales correcto', 0),
    (1, 2, 2, 'Para ajustar la potencia de transmisión automáticamente', 0),
    (1, 3, 2, 'No la necesita: la posición solo se ve en el plotter', 0);
INSERT INTO ScenarioQuestions (IdScenarioQuestion, IdLanguage, Title) VALUES
    (2, 1, 'How do you check that your DSC equipment works?'),
    (2, 2, '¿Cómo se comprueba que el equipo LSD funciona?');
INSERT INTO ScenarioOptions (IdScenarioQuestion, OptionOrder, IdLanguage, Text, Correct) VALUES
    (2, 0, 1, 'A test call addressed to a coast station, which answers it', 1),
    (2, 1, 1, 'A distress alert cancelled straight away', 0),
    (2, 2, 1, 'An all-ships routine call', 0),
    (2, 3, 1, 'Counting aloud on channel 16', 0),
    (2, 0, 2, 'Con una llamada de prueba a una estación costera, que la contesta', 1),
    (2, 1, 2, 'Con una alerta de socorro cancelada enseguida', 0),
    (2, 2, 2, 'Con una llamada de rutina a todos los buques', 0),
    (2, 3, 2, 'Contando en voz alta en el canal 16', 0);
INSERT INTO ScenarioQuestions (IdScenarioQuestion, IdLanguage, Title) VALUES
    (3, 1, 'Nordic Star proposed channel 77 and you cannot talk now. What do you send?'),
    (3, 2, 'Nordic Star propuso el canal 77 y ahora no puedes hablar. ¿Qué envías?');
INSERT INTO ScenarioOptions (IdScenarioQuestion, OptionOrder, IdLanguage, Text, Correct) VALUES
    (3, 0, 1, 'An acknowledgement unable to comply, with its reason', 1),
    (3, 1, 1, 'Nothing: the call will go away by itself', 0),
    (3, 2, 1, 'An acknowledgement able to comply, then you stay silent', 0),
    (3, 3, 1, 'A voice message on channel 16 asking it to stop calling', 0),
    (3, 0, 2, 'Un acuse «no puedo cumplir», con el motivo', 1),
    (3, 1, 2, 'Nada: la llamada se irá sola', 0),
    (3, 2, 2, 'Un acuse «puedo cumplir» y luego silencio', 0),
    (3, 3, 2, 'Un mensaje por voz en el 16 pidiendo que deje de llamar', 0);
INSERT INTO ScenarioQuestions (IdScenarioQuestion, IdLanguage, Title) VALUES
    (4, 1, 'What did Coast Radio warn about?'),
    (4, 2, '¿De qué avisó Coast Radio?');
INSERT INTO ScenarioOptions (IdScenarioQuestion, OptionOrder, IdLanguage, Text, Correct) VALUES
    (4, 0, 1, 'A drifting container north of the harbour entrance', 1),
    (4, 1, 1, 'A gale coming from the west', 0),
    (4, 2, 1, 'A vessel in distress south of the harbour', 0),
    (4, 3, 1, 'Channel 16 being out of service', 0),
    (4, 0, 2, 'De un contenedor a la deriva al norte de la bocana', 1),
    (4, 1, 2, 'De un temporal que llega del oeste', 0),
    (4, 2, 2, 'De un buque en peligro al sur del puerto', 0),
    (4, 3, 2, 'De que el canal 16 está fuera de servicio', 0);
INSERT INTO ScenarioQuestions (IdScenarioQuestion, IdLanguage, Title) VALUES
    (5, 1, 'Your DSC distress alert has gone out. What comes next, without waiting for an acknowledgement?'),
    (5, 2, 'Tu alerta de socorro LSD ya ha salido. ¿Qué sigue, sin esperar al acuse de recibo?');
INSERT INTO ScenarioOptions (IdScenarioQuestion, OptionOrder, IdLanguage, Text, Correct) VALUES
    (5, 0, 1, 'The MAYDAY message by voice on channel 16', 1),
    (5, 1, 1, 'A second distress alert at once', 0),
    (5, 2, 1, 'Silence until a coast station acknowledges the alert', 0),
    (5, 3, 1, 'Switching the radio off to save the battery', 0),
    (5, 0, 2, 'El mensaje MAYDAY por voz en el canal 16', 1),
    (5, 1, 2, 'Una segunda alerta de socorro enseguida', 0),
    (5, 2, 2, 'Silencio hasta que una estación costera acuse recibo de la alerta', 0),
    (5, 3, 2, 'Apagar el equipo para ahorrar batería', 0);
INSERT INTO ScenarioQuestions (IdScenarioQuestion, IdLanguage, Title) VALUES
    (6, 1, 'Why did you key the position in by hand?'),
    (6, 2, '¿Por qué introdujiste la posición a mano?');
INSERT INTO ScenarioOptions (IdScenarioQuestion, OptionOrder, IdLanguage, Text, Correct) VALUES
    (6, 0, 1, 'The plotter had failed, so the alert had no position', 1),
    (6, 1, 1, 'A hand-keyed position is always more accurate', 0),
    (6, 2, 1, 'The coast station asked for it on channel 70', 0),
    (6, 3, 1, 'Distress alerts are refused without a time', 0),
    (6, 0, 2, 'El plotter había fallado y la alerta no tenía posición', 1),
    (6, 1, 2, 'Una posición manual siempre es más precisa', 0),
    (6, 2, 2, 'La estación costera la pidió en el canal 70', 0),
    (6, 3, 2, 'Las alertas de socorro se rechazan sin hora', 0);
INSERT INTO ScenarioQuestions (IdScenarioQuestion, IdLanguage, Title) VALUES
    (7, 1, 'What must follow the DSC cancellation of a false alert?'),
    (7, 2, '¿Qué debe seguir a la cancelación LSD de una falsa alerta?');
INSERT INTO ScenarioOptions (IdScenarioQuestion, OptionOrder, IdLanguage, Text, Correct) VALUES
    (7, 0, 1, 'A voice message on channel 16 to all stations cancelling the alert', 1),
    (7, 1, 1, 'Nothing: the DSC cancel is enough', 0),
    (7, 2, 1, 'Switching the radio off and on', 0),
    (7, 3, 1, 'A second distress alert with the right position', 0),
    (7, 0, 2, 'Un mensaje por voz en el canal 16 a todas las estaciones cancelando la alerta', 1),
    (7, 1, 2, 'Nada: basta con la cancelación LSD', 0),
    (7, 2, 2, 'Apagar y encender el equipo', 0),
    (7, 3, 2, 'Una segunda alerta de socorro con la posición correcta', 0);
INSERT INTO ScenarioQuestions (IdScenarioQuestion, IdLanguage, Title) VALUES
    (8, 1, 'An MMSI that begins with 00 belongs to...'),
    (8, 2, 'Un MMSI que empieza por 00 pertenece a...');
INSERT INTO ScenarioOptions (IdScenarioQuestion, OptionOrder, IdLanguage, Text, Correct) VALUES
    (8, 0, 1, 'A coast station', 1),
    (8, 1, 1, 'A group of ships', 0),
    (8, 2, 1, 'A ship', 0),
    (8, 3, 1, 'A lifeboat''s radio beacon', 0),
    (8, 0, 2, 'Una estación costera', 1),
    (8, 1, 2, 'Un grupo de buques', 0),
    (8, 2, 2, 'Un buque', 0),
    (8, 3, 2, 'Una radiobaliza de bote salvavidas', 0);
INSERT INTO ScenarioQuestions (IdScenarioQuestion, IdLanguage, Title) VALUES
    (9, 1, 'Which station''s call was waiting in the received-call log?'),
    (9, 2, '¿De qué estación era la llamada que esperaba en el registro de recibidas?');
INSERT INTO ScenarioOptions (IdScenarioQuestion, OptionOrder, IdLanguage, Text, Correct) VALUES
    (9, 0, 1, 'Albatros', 1),
    (9, 1, 1, 'Sirena', 0),
    (9, 2, 1, 'Nordic Star', 0),
    (9, 3, 1, 'Coast Radio', 0),
    (9, 0, 2, 'Albatros', 1),
    (9, 1, 2, 'Sirena', 0),
    (9, 2, 2, 'Nordic Star', 0),
    (9, 3, 2, 'Coast Radio', 0);
INSERT INTO ScenarioQuestions (IdScenarioQuestion, IdLanguage, Title) VALUES
    (10, 1, 'What happens if the squelch is turned up too far?'),
    (10, 2, '¿Qué ocurre si se sube demasiado el silenciador?');
INSERT INTO ScenarioOptions (IdScenarioQuestion, OptionOrder, IdLanguage, Text, Correct) VALUES
    (10, 0, 1, 'Weak stations are no longer heard', 1),
    (10, 1, 1, 'The radio transmits with less power', 0),
    (10, 2, 1, 'Channel 16 is switched off', 0),
    (10, 3, 1, 'The noise gets louder', 0),
    (10, 0, 2, 'Las estaciones débiles dejan de oírse', 1),
    (10, 1, 2, 'El equipo transmite con menos potencia', 0),
    (10, 2, 2, 'Se desconecta el canal 16', 0),
    (10, 3, 2, 'El ruido aumenta', 0);
INSERT INTO ScenarioQuestions (IdScenarioQuestion, IdLanguage, Title) VALUES
    (11, 1, 'Coast Radio has acknowledged Albatros''s alert. What do you do?'),
    (11, 2, 'Coast Radio ha acusado recibo de la alerta de Albatros. ¿Qué haces?');
INSERT INTO ScenarioOptions (IdScenarioQuestion, OptionOrder, IdLanguage, Text, Correct) VALUES
    (11, 0, 1, 'Keep listening on channel 16 and be ready to help', 1),
    (11, 1, 1, 'Acknowledge the alert by DSC as well', 0),
    (11, 2, 1, 'Relay the alert by DSC to all ships', 0),
    (11, 3, 1, 'Change to a working channel to keep 16 clear', 0),
    (11, 0, 2, 'Seguir escuchando en el canal 16 y estar preparado para ayudar', 1),
    (11, 1, 2, 'Acusar también recibo de la alerta por LSD', 0),
    (11, 2, 2, 'Retransmitir la alerta por LSD a todos los buques', 0),
    (11, 3, 2, 'Cambiar a un canal de trabajo para dejar libre el 16', 0);
