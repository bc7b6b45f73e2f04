import React from 'react';
import { createRoot } from 'react-dom/client';
import './styles.css';
import { backend } from './lib/bridge.js';
import { startBackgroundMesh } from './lib/mesh.js';
import { ToastProvider } from './lib/toast.jsx';
import { VaultApp } from './app/VaultApp.jsx';

startBackgroundMesh();
// The first status read goes out before React renders anything, so its answer is on
// its way while the page is built (it decides the first screen). VaultApp handles its
// failure; the catch here only keeps it from counting as unhandled meanwhile.
const firstStatus = backend.vaultStatus();
firstStatus.catch(() => {});

createRoot(document.getElementById('root')).render(
  <React.StrictMode>
    <ToastProvider>
      <VaultApp firstStatus={firstStatus} />
    </ToastProvider>
  </React.StrictMode>,
);
